#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Number parsing for typed fields, settings and command arguments.

// text without the spaces before and after it.
std::string_view TrimSpaces(std::string_view text);

// The strict conversion: optional leading spaces, an optional "+" or "-", then decimal
// digits, or hexadecimal digits introduced by "$", "x", "X", "0x" or "0X". Nothing may
// follow the digits. Decimal values must fit a signed 32-bit integer; hexadecimal ones may
// use all 32 bits ("$FFFFFFFF" is -1), as the game's own tools write them, and a negative
// hexadecimal one goes down to -$80000000.
std::optional<int32_t> StrictToInt(std::string_view text);

// The strict conversion's value when it lies in low .. high.
std::optional<int32_t> StrictToIntIn(std::string_view text, int32_t low, int32_t high);

// Two numbers by the strict conversion, both in low .. high, split at the first of
// separators: "X,Y" by default, "COLSxROWS" with "xX". A third number is no pair.
std::optional<std::pair<int32_t, int32_t>>
StrictToIntPair(std::string_view text, std::string_view separators = ",",
                int32_t low = std::numeric_limits<int32_t>::min(),
                int32_t high = std::numeric_limits<int32_t>::max());

// The value of text by the strict conversion, or fallback when it does not convert.
int32_t ParseIntOr(std::string_view text, int32_t fallback);

// The value clamped to low .. high, or fallback (unclamped) when it does not convert.
int32_t ParseClamped(std::string_view text, int32_t low, int32_t high, int32_t fallback);

// The integer rule of settings values: a text beginning "0x" or "0X" and longer than two
// characters is hexadecimal, any other text decimal (leading spaces and a sign allowed);
// a text that does not convert gives fallback.
int32_t IniInteger(std::string_view text, int32_t fallback);
