/*
 * Checks the layout-value parsers against text as it appears in layout files. Position tuples
 * become four points, origin lists become clamped codes, hit tuples become two rectangles with a
 * containment test, and offset tuples become four numbers.
 */
#include "engine/preview/layout_values.h"

#include <gtest/gtest.h>

namespace {

using Points = std::array<Point, 4>;

// Keeps only the four parsed points, so each test compares against a plain array.
Points PointsOf(std::string_view text) {
    return ParsePositions(text).Values;
}

// Asterisk placeholders read as 0, while leading zeros and a leading minus still parse, as 05 and
// -5 show.
TEST(LayoutValues, PositionTuplesReadAsterisksAsZero) {
    EXPECT_EQ(PointsOf("***,***,000,257,***,***,080,317"),
              (Points{Point{0, 0}, Point{0, 257}, Point{0, 0}, Point{80, 317}}));
    EXPECT_EQ(PointsOf("**,**,-5,05,**,**,-5,05"),
              (Points{Point{0, 0}, Point{-5, 5}, Point{0, 0}, Point{-5, 5}}));
}

// Values past the eighth are dropped and a short list is padded with zeros. Characters other than
// digits, minus and commas are skipped, so "12a3, 4 5" gives 123 and 45.
TEST(LayoutValues, PositionTuplesKeepFirstEightAndFillMissingWithZero) {
    EXPECT_EQ(PointsOf("1,2,3,4,5,6,7,8,9,10,11,12"),
              (Points{Point{1, 2}, Point{3, 4}, Point{5, 6}, Point{7, 8}}));
    EXPECT_EQ(PointsOf("1,2,3"), (Points{Point{1, 2}, Point{3, 0}, Point{}, Point{}}));
    EXPECT_EQ(PointsOf("12a3, 4 5"), (Points{Point{123, 45}, Point{}, Point{}, Point{}}));
}

// Both 32-bit limits still convert, so the fallback 0 only replaces numbers outside that range or
// with a misplaced minus.
TEST(LayoutValues, BadNumbersTakeTheFallback) {
    // A minus sign inside the digits and a number beyond 32 bits do not convert.
    EXPECT_EQ(PointsOf("1-2,99999999999,-2147483648,2147483647"),
              (Points{Point{0, 0}, Point{INT32_MIN, INT32_MAX}, Point{}, Point{}}));
}

// Codes above 3 become 3, a minus sign is dropped so -1 reads as 1, and missing entries and empty
// text give 0. The tenth value lands at index 9 even when an eleventh follows.
TEST(LayoutValues, OriginListsClampAndIgnoreMinus) {
    OriginList origins = ParseOrigins("2");
    EXPECT_EQ(origins[0], 2);
    EXPECT_EQ(origins[1], 0);
    EXPECT_EQ(ParseOrigins("-1")[0], 1);
    EXPECT_EQ(ParseOrigins("7")[0], 3);
    EXPECT_EQ(ParseOrigins("1,2,3,1,2,3,1,2,3,1,3")[9], 1);
    EXPECT_EQ(ParseOrigins("")[0], 0);
}

// Each group is left, top, width and height, with Right = left + width and Bottom = top + height,
// so 338,385,32,32 gives 338..370 by 385..417. The flag true tests the first rectangle and false
// the second. Left and Top are inside, Right and Bottom outside, so x 370 and y 417 miss.
TEST(LayoutValues, HitTuplesBuildTwoRectangles) {
    HitArea area = ParseHitAreas("338,385,32,32,418,445,32,32");
    EXPECT_EQ(area[0], (HitRect{338, 385, 370, 417}));
    EXPECT_EQ(area[1], (HitRect{418, 445, 450, 477}));
    EXPECT_TRUE(HitAreaContains(area, true, 338, 385));
    EXPECT_FALSE(HitAreaContains(area, true, 370, 400));
    EXPECT_FALSE(HitAreaContains(area, true, 350, 417));
    EXPECT_TRUE(HitAreaContains(area, false, 449, 476));
    EXPECT_FALSE(HitAreaContains(area, false, 338, 385));
}

TEST(LayoutValues, HitTupleEdgeCases) {
    // Only four numbers: the 800x600 rectangle is empty.
    HitArea shortTuple = ParseHitAreas("1,2,3,4");
    EXPECT_EQ(shortTuple[1], HitRect{});
    // Negative width: Left 10, Right 5, nothing hits.
    HitArea negative = ParseHitAreas("10,20,-5,8");
    // 10 + -5 gives Right 5 and 20 + 8 gives Bottom 28.
    EXPECT_EQ(negative[0], (HitRect{10, 20, 5, 28}));
    EXPECT_FALSE(HitAreaContains(negative, true, 7, 22));
    // A bad width or height empties the rectangle in that direction.
    HitArea bad = ParseHitAreas("10,20,**,1-2");
    EXPECT_EQ(bad[0], (HitRect{10, 20, 10, 20}));
    // A missing height keeps Bottom at 0.
    EXPECT_EQ(ParseHitAreas("10,20,5")[0], (HitRect{10, 20, 15, 0}));
    // Extents that overflow saturate instead of wrapping.
    EXPECT_EQ(ParseHitAreas("2147483647,0,10,1")[0].Right, INT32_MAX);
}

// Exactly four numbers are kept: an empty field reads as 0, a fifth value is dropped and a
// trailing comma adds nothing.
TEST(LayoutValues, OffsetTuplesReadFourNumbers) {
    EXPECT_EQ(ParseOffsets("0,0,4,-4"), (std::array<int32_t, 4>{0, 0, 4, -4}));
    EXPECT_EQ(ParseOffsets("7,,9,1,5"), (std::array<int32_t, 4>{7, 0, 9, 1}));
    EXPECT_EQ(ParseOffsets("1,2,"), (std::array<int32_t, 4>{1, 2, 0, 0}));
}

} // namespace
