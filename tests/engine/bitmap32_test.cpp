/*
 * Tests Bitmap32 drawing on packed ARGB pixels compared exactly. Fills and lines are clipped to
 * the surface, blends follow the source colour's alpha, frames draw only an outline, and the three
 * copy calls differ in how they treat a key colour, alpha and positions off the surface.
 */
#include "graphics/bitmap32.h"

#include <gtest/gtest.h>

TEST(Bitmap32, FillClipsAtTheEdges) {
    Bitmap32 s(4, 3, 0);
    // Rectangles are left, top, right, bottom with right and bottom excluded: (-5,1)-(2,10) on a
    // 4x3 surface fills x 0..1 and y 1..2.
    s.FillRect(-5, 1, 2, 10, 0xFF00FF00u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(s.Pixel(x, y), (x < 2 && y >= 1) ? 0xFF00FF00u : 0u) << x << "," << y;
    s.FillRect(3, 0, 1, 3, 0xFFFFFFFFu); // right before left: nothing
    EXPECT_EQ(s.Pixel(2, 0), 0u);
}

TEST(Bitmap32, BlendFollowsTheColoursAlpha) {
    // Half-alpha red over blue gives red 0x80 and blue 0x7F, the remainder of 255. A source with
    // alpha 0 leaves the destination as it is, and an opaque source replaces even a transparent
    // destination.
    EXPECT_EQ(BlendColor(0x80FF0000u, 0xFF0000FFu), 0xFF80007Fu);
    EXPECT_EQ(BlendColor(0x00FFFFFFu, 0xFF102030u), 0xFF102030u);
    EXPECT_EQ(BlendColor(0xFFABCDEFu, 0x00000000u), 0xFFABCDEFu);
    Bitmap32 s(2, 1, 0xFF000000u);
    s.FillRectBlend(0, 0, 1, 1, 0x80FFFFFFu);
    EXPECT_EQ(s.Pixel(0, 0), 0xFF808080u);
    EXPECT_EQ(s.Pixel(1, 0), 0xFF000000u);
}

TEST(Bitmap32, FrameDrawsOnlyTheOutline) {
    Bitmap32 s(5, 5, 0);
    // The frame from (1,1) to (4,4), with the far edges excluded, outlines a 3x3 square: its 8
    // edge pixels are lit and the centre (2,2) is not.
    s.FrameRectBlend(1, 1, 4, 4, 0xFFFFFFFFu);
    int lit = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            lit += s.Pixel(x, y) != 0;
    EXPECT_EQ(lit, 8);
    EXPECT_EQ(s.Pixel(2, 2), 0u);
    EXPECT_EQ(s.Pixel(3, 3), 0xFFFFFFFFu);
}

TEST(Bitmap32, LinesIncludeBothEnds) {
    Bitmap32 s(6, 6, 0);
    // Both endpoints are drawn: (0,0)-(5,5) lights all six diagonal pixels and (5,0)-(5,2) lights
    // three.
    s.LineBlend(0, 0, 5, 5, 0xFFFFFFFFu);
    s.LineBlend(5, 0, 5, 2, 0xFF00FF00u);
    s.LineBlend(-10, 4, 100, 4, 0xFF0000FFu); // clipped
    for (int i = 0; i < 6; ++i) {
        if (i == 4) continue; // crossed by the clipped line
        EXPECT_EQ(s.Pixel(i, i), 0xFFFFFFFFu) << i;
    }
    EXPECT_EQ(s.Pixel(5, 0), 0xFF00FF00u);
    EXPECT_EQ(s.Pixel(5, 2), 0xFF00FF00u);
    EXPECT_EQ(s.Pixel(5, 3), 0u);
    // The clipped horizontal line still covers the whole of row 4, from x 0 to 5.
    EXPECT_EQ(s.Pixel(0, 4), 0xFF0000FFu);
    EXPECT_EQ(s.Pixel(5, 4), 0xFF0000FFu);
}

TEST(Bitmap32, CopiesHonourKeyAlphaAndClipping) {
    Bitmap32 src(2, 2, 0x00000000u);
    src.SetPixel(1, 0, 0x11223344u);
    src.SetPixel(0, 1, 0xFF000000u); // black with alpha: still the key colour
    src.SetPixel(1, 1, 0x80FFFFFFu);
    Bitmap32 keyed(3, 3, 0xFFAAAAAAu);
    // Source pixels whose colour bits match the key's, whatever their alpha, are skipped,
    // including (0,0) with alpha 0; all other pixels are copied with their alpha unchanged.
    keyed.DrawKeyed(src, 1, 1, 0xFF000000u);
    EXPECT_EQ(keyed.Pixel(1, 1), 0xFFAAAAAAu);
    EXPECT_EQ(keyed.Pixel(2, 1), 0x11223344u);
    EXPECT_EQ(keyed.Pixel(1, 2), 0xFFAAAAAAu);
    EXPECT_EQ(keyed.Pixel(2, 2), 0x80FFFFFFu);

    Bitmap32 opaque(3, 3, 0xFFAAAAAAu);
    // Placed at (-1,-1), only the source's bottom-right pixel lands on the surface, at (0,0),
    // copied with its 0x80 alpha as it is.
    opaque.DrawOpaque(src, -1, -1);
    EXPECT_EQ(opaque.Pixel(0, 0), 0x80FFFFFFu);
    EXPECT_EQ(opaque.Pixel(1, 1), 0xFFAAAAAAu);

    Bitmap32 blended(3, 3, 0xFF000000u);
    // At (2,2) only the source's (0,0) lands, and its alpha of 0 leaves black; drawn at (1,1), the
    // 0x80 white over black gives 0x808080.
    blended.DrawBlend(src, 2, 2);
    EXPECT_EQ(blended.Pixel(2, 2), 0xFF000000u); // source alpha 0
    blended.DrawBlend(src, 1, 1);
    EXPECT_EQ(blended.Pixel(2, 2), 0xFF808080u);
}
