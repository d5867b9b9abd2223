/*
 * Splits text at commas into at most capacity slots, each holding a strictly parsed 32-bit integer
 * or nothing when its field does not parse.
 */
#include "graphics/number_list.h"

#include <string>

namespace {

// Strict conversion of the collected characters: an optional leading minus, then digits,
// within the 32-bit range.
std::optional<int32_t> ConvertNumber(std::string_view digits) {
    bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Allowing one past INT32_MAX lets -2147483648 through to the range check below, and
        // stopping here keeps long digit strings from overflowing.
        if (value > int64_t(INT32_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return int32_t(value);
}

} // namespace

NumberList ScanNumberList(std::string_view text, int capacity, bool allowMinus) {
    NumberList list;
    if (capacity > MaxListNumbers) capacity = MaxListNumbers;
    std::string pending;
    bool appended = false;
    auto finish = [&] {
        // Fields past capacity are dropped, and an empty field such as the middle of "1,,2"
        // becomes an empty slot.
        if (list.Count < capacity) list.Values[list.Count++] = ConvertNumber(pending);
        pending.clear();
        appended = false;
    };
    for (char c : text) {
        // Other characters are skipped, so "1 2" reads as 12.
        if ((c >= '0' && c <= '9') || (c == '-' && allowMinus)) {
            pending += c;
            appended = true;
        } else if (c == ',') {
            finish();
            if (list.Count >= capacity) break;
        }
    }
    // A field after a trailing comma adds nothing unless it holds a digit or minus.
    if (appended) finish();
    return list;
}
