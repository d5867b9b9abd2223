/*
 * Implements the strict integer parser and its wrappers. StrictToInt skips leading spaces and one
 * sign, then chooses hexadecimal by prefix or else decimal. Both paths gather digits through
 * Magnitude, which stops as soon as the value passes its limit. The wrappers differ only in what
 * they do with the result: range check, pair split, fallback or clamp. IniInteger is a separate
 * entry point that recognises only the "0x" and "0X" prefixes.
 */
#include "engine/document/parse.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace {

// Starts at base, so a character that is no digit fails the final test. A letter beyond the base,
// such as 'a' in base 10, fails it too.
int DigitValue(char c, int base) {
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// The magnitude of a non-empty run of digits, or nothing past limit or on a bad digit.
std::optional<uint64_t> Magnitude(std::string_view digits, int base, uint64_t limit) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        int digit = DigitValue(c, base);
        if (digit < 0) return std::nullopt;
        value = value * uint64_t(base) + uint64_t(digit);
        // Checked after every digit. The limit is at most 2^32 - 1, so value * 16 + 15 can never
        // wrap a uint64_t.
        if (value > limit) return std::nullopt;
    }
    return value;
}

struct Signed {
    bool Negative = false;
    std::string_view Rest;
};

Signed SkipSpacesAndSign(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    Signed result;
    // Only one sign is taken; a second sign stays in Rest and is rejected as a bad digit.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) result.Negative = text[i++] == '-';
    result.Rest = text.substr(i);
    return result;
}

std::optional<int32_t> Decimal(Signed number) {
    // A negative number may reach 2147483648, which becomes INT32_MIN once negated.
    uint64_t limit = uint64_t(std::numeric_limits<int32_t>::max()) + (number.Negative ? 1 : 0);
    auto magnitude = Magnitude(number.Rest, 10, limit);
    if (!magnitude) return std::nullopt;
    // Negating in int64_t keeps 2147483648 representable before the narrowing to int32_t.
    return int32_t(number.Negative ? -int64_t(*magnitude) : int64_t(*magnitude));
}

// Without a sign all 32 bits may be used ("$FFFFFFFF" is -1). With a minus sign the digits
// are a magnitude that must fit down to -$80000000: "-$FFFFFFFF" is no number, not +1.
std::optional<int32_t> Hexadecimal(bool negative, std::string_view digits) {
    const uint64_t limit = negative ? uint64_t(1) << 31 : std::numeric_limits<uint32_t>::max();
    auto magnitude = Magnitude(digits, 16, limit);
    if (!magnitude) return std::nullopt;
    uint32_t bits = uint32_t(*magnitude);
    // Two's complement negation. Magnitude 1 gives 0xFFFFFFFF, which is -1. Magnitude 0x80000000
    // stays 0x80000000, which is INT32_MIN.
    if (negative) bits = 0u - bits;
    return std::bit_cast<int32_t>(bits);
}

bool StartsWithHexPrefix(std::string_view text) {
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

} // namespace

std::string_view TrimSpaces(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // A non-space exists at this point, so find_last_not_of cannot return npos.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<int32_t> StrictToInt(std::string_view text) {
    Signed number = SkipSpacesAndSign(text);
    std::string_view rest = number.Rest;
    if (StartsWithHexPrefix(rest)) return Hexadecimal(number.Negative, rest.substr(2));
    // Tested after the 0x prefix, so "0x1F" is never read as a '0' followed by junk. A lone "$"
    // leaves empty digits and fails.
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        return Hexadecimal(number.Negative, rest.substr(1));
    return Decimal(number);
}

std::optional<int32_t> StrictToIntIn(std::string_view text, int32_t low, int32_t high) {
    auto value = StrictToInt(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

std::optional<std::pair<int32_t, int32_t>>
StrictToIntPair(std::string_view text, std::string_view separators, int32_t low, int32_t high) {
    // Splits only at the first separator. In "1,2,3" the second half "2,3" fails to convert, so
    // there is no pair.
    const size_t at = text.find_first_of(separators);
    if (at == std::string_view::npos) return std::nullopt;
    auto first = StrictToIntIn(text.substr(0, at), low, high);
    auto second = StrictToIntIn(text.substr(at + 1), low, high);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

int32_t ParseIntOr(std::string_view text, int32_t fallback) {
    return StrictToInt(text).value_or(fallback);
}

int32_t ParseClamped(std::string_view text, int32_t low, int32_t high, int32_t fallback) {
    auto value = StrictToInt(text);
    if (!value) return fallback;
    // For example, "300" with 0..255 gives 255. The fallback is returned without clamping.
    return std::max(low, std::min(high, *value));
}

int32_t IniInteger(std::string_view text, int32_t fallback) {
    // No spaces or sign are skipped before the prefix, so " 0x10" goes the decimal way and gives
    // fallback. A bare "0x" does the same.
    if (StartsWithHexPrefix(text) && text.size() > 2)
        return Hexadecimal(false, text.substr(2)).value_or(fallback);
    return Decimal(SkipSpacesAndSign(text)).value_or(fallback);
}
