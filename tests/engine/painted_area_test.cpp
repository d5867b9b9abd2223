/*
 * Tests PaintedArea, which keeps per-row marks of painted columns and a growing box of changed
 * pixels. The parameterized test paints a "before" set, clears the box with TakeChanged, and
 * repaints an "after" set through Repaint. It then compares the surface with one painted from
 * scratch on the key colour, checks that the marks are exactly the non-key pixels, and checks that
 * every changed pixel lies inside the box. A second test checks that ForEachRun clips runs to the
 * columns asked for.
 */
#include "graphics/painted_area.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace {

// A pixel counts as painted exactly when it differs from Key. The case colours all have alpha 0,
// so even 0x00000000 counts as painted.
constexpr uint32_t Key = 0xFF000000u;
// Wider than two words of marks, so runs cross word edges and the last word is partial.
constexpr int Width = 150;
constexpr int Height = 5;

// Box is half-open: Left and Top are included, while Right and Bottom are excluded, as PaintAll's
// loops show.
struct Paint {
    PixelBounds Box;
    uint32_t Color;
};

// Fills each box on surface and marks it, as a sprite's runs are painted.
void PaintAll(Bitmap32& surface, PaintedArea* painted, const std::vector<Paint>& paints) {
    // With a null painted, PaintAll only fills the surface; that is how the expected picture is
    // built.
    for (const Paint& p : paints) {
        surface.FillRect(p.Box.Left, p.Box.Top, p.Box.Right, p.Box.Bottom, p.Color);
        if (!painted) continue;
        for (int y = p.Box.Top; y < p.Box.Bottom; ++y)
            painted->Mark(y, p.Box.Left, p.Box.Right);
        painted->Grow(p.Box);
    }
}

struct RepaintCase {
    const char* Name;
    std::vector<Paint> Before;
    std::vector<Paint> After;
};

// In "elsewhere, overlapping", the repaint covers columns 63..128, so columns 0..62 must go back
// to Key and lose their marks, across the word edge at 64.
const std::vector<RepaintCase> Cases = {
    {"nothing painted again", {{{3, 0, 70, 3}, 0x00112233u}, {{120, 2, 150, 5}, 0x00445566u}}, {}},
    {"the same again", {{{0, 0, 150, 5}, 0x00112233u}}, {{{0, 0, 150, 5}, 0x00112233u}}},
    {"a part of it, in other colours",
     {{{10, 0, 140, 5}, 0x00112233u}, {{60, 1, 66, 2}, 0x00778899u}},
     {{{63, 1, 130, 4}, 0x00AABBCCu}, {{0, 4, 1, 5}, 0x00000000u}}},
    {"elsewhere, overlapping",
     {{{0, 0, 64, 5}, 0x00112233u}},
     {{{63, 0, 129, 5}, 0x00445566u}, {{100, 2, 101, 3}, 0x00010203u}}},
};

// This lets gtest print the case name for a failing parameter.
void PrintTo(const RepaintCase& c, std::ostream* os) {
    *os << c.Name;
}

class PaintedAreaRepaint : public ::testing::TestWithParam<RepaintCase> {};

// A repaint leaves the surface as clearing it first would, its marks are exactly the
// pixels that are not the key colour, and its changes hold every pixel that changed.
TEST_P(PaintedAreaRepaint, MatchesClearingFirst) {
    const RepaintCase& c = GetParam();
    Bitmap32 surface(Width, Height, Key);
    PaintedArea painted(Width, Height);
    PaintAll(surface, &painted, c.Before);
    // This drops the box gathered by the first painting, so the next TakeChanged covers only the
    // repaint.
    painted.TakeChanged();
    const Bitmap32 before = surface;
    // The callback paints and marks the after set; Repaint is given the surface and the key colour
    // around it.
    painted.Repaint(surface, Key, [&] { PaintAll(surface, &painted, c.After); });

    Bitmap32 expected(Width, Height, Key);
    PaintAll(expected, nullptr, c.After);
    const PixelBounds changed = painted.TakeChanged();
    for (int y = 0; y < Height; ++y) {
        // next is where the following run must start: runs must tile 0..Width with no gap and no
        // empty run.
        int next = 0;
        painted.ForEachRun(y, 0, Width, [&](int from, int end, bool marked) {
            EXPECT_EQ(from, next) << c.Name;
            EXPECT_LT(from, end) << c.Name;
            for (int x = from; x < end; ++x)
                EXPECT_EQ(marked, expected.Pixel(x, y) != Key) << c.Name << " " << x << "," << y;
            next = end;
        });
        EXPECT_EQ(next, Width) << c.Name;
        for (int x = 0; x < Width; ++x) {
            EXPECT_EQ(surface.Pixel(x, y), expected.Pixel(x, y)) << c.Name << " " << x << "," << y;
            const bool inside =
                x >= changed.Left && x < changed.Right && y >= changed.Top && y < changed.Bottom;
            // Only pixels that really changed must fall inside the box; the box may be larger than
            // needed.
            if (surface.Pixel(x, y) != before.Pixel(x, y)) {
                EXPECT_TRUE(inside) << c.Name << " " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintedAreaRepaint, ::testing::ValuesIn(Cases));

TEST(PaintedArea, RunsStayInsideTheAskedColumns) {
    PaintedArea painted(Width, 1);
    painted.Mark(0, 40, 90);
    std::vector<std::array<int, 3>> runs;
    painted.ForEachRun(0, 50, 130, [&](int from, int end, bool marked) {
        runs.push_back({from, end, int(marked)});
    });
    EXPECT_EQ(runs, (std::vector<std::array<int, 3>>{{50, 90, 1}, {90, 130, 0}}));
}

} // namespace
