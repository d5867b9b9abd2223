/*
 * Checks the document parser's integer readers against tables of text and expected results, and
 * reports each failure with its input. StrictToInt sets the base rule. StrictToIntIn,
 * StrictToIntPair, ParseIntOr and ParseClamped are tested against inputs written in the same
 * forms. IniInteger follows its own narrower rule.
 */
#include "engine/document/parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

// One input and its result; an empty optional means the text must be refused.
struct StrictCase {
    std::string Text;
    std::optional<int32_t> Value;
};

// Taken together, the table shows that leading spaces and one sign may come before a prefix of $,
// x, X, 0x or 0X. Eight hex digits wrap into the negatives ($FFFFFFFF gives -1), negated hex may
// reach 0x80000000, and decimal stays inside int32.
TEST(StrictToInt, AcceptsTheDocumentedForms) {
    const StrictCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"   42", 42},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"$1F", 31},
        {"x1f", 31},
        {"X10", 16},
        {"0x10", 16},
        {"0XfF", 255},
        {"-$10", -16},
        {"  -0x10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1},
        {"-$80000000", -2147483647 - 1},
        {"-0x7FFFFFFF", -2147483647},
        {"-x1", -1},
        {"00000000000000000001", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrictToInt(c.Text), c.Value) << c.Text;
}

// Any of these refuses the text: trailing spaces, a tab, a second sign, a space between sign and
// digits, or a value past int32 such as 2147483648. Negated hex above 0x80000000, such as
// -$80000001, is refused too.
TEST(StrictToInt, RejectsEverythingElse) {
    const char* cases[] = {
        "",    " ",    "-",          "+",           "$",          "0x",         "x",
        "12a", "12 ",  "1 2",        "--1",         "+-1",        "1-",         "***",
        "$G",  "0x1g", "2147483648", "-2147483649", "$100000000", "\t1",        "1.5",
        "1e3", "0b1",  "- 1",        "-0xFFFFFFFF", "-$FFFFFFFF", "-$80000001", "-X100000000"};
    for (const char* text : cases)
        EXPECT_EQ(StrictToInt(text), std::nullopt) << text;
}

// With the range 0..31 the accepted forms are the same as StrictToInt's, so "$1F" gives 31 while
// "32" and "-1" fall outside the range and give no value.
TEST(StrictToIntIn, TakesOnlyNumbersWithinTheRange) {
    const struct {
        const char* Text;
        std::optional<int32_t> Value;
    } cases[] = {{"0", 0},           {"31", 31},           {"$1F", 31},
                 {" +7", 7},         {"32", std::nullopt}, {"-1", std::nullopt},
                 {"", std::nullopt}, {"7 ", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(StrictToIntIn(c.Text, 0, 31), c.Value) << c.Text;
}

// Spaces may start either half, as in "1, 2", but a space before the comma or a third value
// refuses the whole pair.
TEST(StrictToIntPair, ReadsBothHalvesByTheStrictRule) {
    using Pair = std::pair<int32_t, int32_t>;
    const struct {
        const char* Text;
        std::optional<Pair> Value;
    } cases[] = {
        {"12,-3", Pair{12, -3}},
        {" 1,2", Pair{1, 2}},
        {"1, 2", Pair{1, 2}},
        {"+4,$10", Pair{4, 16}},
        {"-2147483648,2147483647", Pair{-2147483647 - 1, 2147483647}},
        {"1 ,2", std::nullopt},
        {"1,", std::nullopt},
        {",2", std::nullopt},
        {"1", std::nullopt},
        {"", std::nullopt},
        {"99999999999,1", std::nullopt},
        {"1,2147483648", std::nullopt},
        {"a,b", std::nullopt},
        {"1.5,2", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1;2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrictToIntPair(c.Text), c.Value) << c.Text;
}

// This overload takes a set of separator characters and an inclusive range that holds for both
// halves; "4,10" fails because ',' is not in "xX".
TEST(StrictToIntPair, SplitsAtAnyOfTheSeparatorsAndKeepsTheRange) {
    using Pair = std::pair<int32_t, int32_t>;
    EXPECT_EQ(StrictToIntPair("4x10", "xX", 0, 16), (Pair{4, 10}));
    EXPECT_EQ(StrictToIntPair("16X0", "xX", 0, 16), (Pair{16, 0}));
    EXPECT_EQ(StrictToIntPair("17x1", "xX", 0, 16), std::nullopt);
    EXPECT_EQ(StrictToIntPair("4,10", "xX", 0, 16), std::nullopt);
    EXPECT_EQ(StrictToIntPair("0,255", ",", 0, 255), (Pair{0, 255}));
    EXPECT_EQ(StrictToIntPair("-1,255", ",", 0, 255), std::nullopt);
    EXPECT_EQ(StrictToIntPair("0,256", ",", 0, 255), std::nullopt);
}

// ParseIntOr returns the parsed value whenever the text reads as a number; only unreadable text,
// including the empty string, yields the default.
TEST(ParseIntOr, GivesTheDefaultOnlyForBadText) {
    EXPECT_EQ(ParseIntOr("12", 5), 12);
    EXPECT_EQ(ParseIntOr("-0x1", 5), -1);
    EXPECT_EQ(ParseIntOr("twelve", 5), 5);
    EXPECT_EQ(ParseIntOr("", -9), -9);
}

struct ClampedCase {
    std::string Text;
    int32_t Low, High, Default, Expected;
};

// Only parsed numbers are clamped: the default 999 passes through even above the high bound 255.
// "99999999999" overflows the strict reader, so the default 3 comes back rather than 255.
TEST(ParseClamped, ClampsNumbersAndKeepsTheDefaultUnclamped) {
    const ClampedCase cases[] = {
        {"no number", -800, 800, 5, 5},
        {"2000", -800, 800, 5, 800},
        {"-2000", -800, 800, 5, -800},
        {"17", -800, 800, 5, 17},
        {"$20", 0, 255, 0, 32},
        {"300", 0, 255, 0, 255},
        {"", 0, 255, 999, 999},
        {"99999999999", 0, 255, 3, 3},
        {"-1", 0, 11, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseClamped(c.Text, c.Low, c.High, c.Default), c.Expected) << c.Text;
}

struct IniIntegerCase {
    std::string Text;
    int32_t Expected;
};

// Unlike StrictToInt, a sign may not come before 0x, and neither $ nor a bare x counts as a hex
// prefix. 0x with no digits is bad text, while 0xFFFFFFFF still wraps to -1.
TEST(IniInteger, ReadsHexOnlyAfter0xAndDecimalOtherwise) {
    const IniIntegerCase cases[] = {
        {"0x1", 1},  {"0X1f", 31}, {"0x", -5},   {"0X", -5},  {"0xz", -5},        {"12", 12},
        {" 12", 12}, {"-3", -3},   {"+4", 4},    {"$10", -5}, {"x10", -5},        {"", -5},
        {"1 ", -5},  {"abc", -5},  {"-0x1", -5}, {"0", 0},    {"0xFFFFFFFF", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniInteger(c.Text, -5), c.Expected) << c.Text;
}

} // namespace
