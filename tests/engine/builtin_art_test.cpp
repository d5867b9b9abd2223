/*
 * Checks the art the engine ships with by decoding each graphic from FindResource with Dc6Decoder
 * and holding it to the frame sizes in Expectations, to full opacity for panels and to the spans
 * of the bar and border pieces. BorderCoverage places the ten border frames by kBorderPieces into
 * an 800 by 600 grid of flags, so tests can ask which screen pixels each half covers. The palette,
 * bitmaps and splash picture are checked by their header bytes alone, read with ReadLE.
 */
#include "engine/settings/resources.h"
#include "graphics/dc6_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Size {
    uint32_t W, H;
};

// A missing resource is recorded as a failure naming the graphic but does not stop the caller; the
// lookup result goes to the decoder either way.
Dc6Decoder LoadBuiltIn(const std::string& name) {
    Dc6Decoder dc6;
    auto bytes = FindResource(name + ".dc6");
    EXPECT_TRUE(bytes.has_value()) << name;
    dc6.LoadFromStream(bytes);
    return dc6;
}

// Least significant byte first: {0x01, 0x02} read from 0 with n = 2 give 0x0201. Callers check
// that the data reaches at + n.
uint32_t ReadLE(std::span<const uint8_t> bytes, std::size_t at, int n) {
    uint32_t value = 0;
    for (int i = 0; i < n; ++i)
        value |= uint32_t(bytes[at + i]) << (8 * i);
    return value;
}

// Frames the preview takes from each built-in graphic, in frame order.
struct DC6Expectation {
    const char* Name;
    // Only the first Frames.size() frames are compared; the file may hold more.
    std::vector<Size> Frames;
};

const std::vector<Size> kPanelPieces = {{256, 256}, {64, 256}, {256, 176}, {64, 176}};

std::vector<Size> Repeat(Size size, int count) {
    return std::vector<Size>(count, size);
}

// Four frames become eight, the fifth equal to the first.
std::vector<Size> Twice(const std::vector<Size>& frames) {
    std::vector<Size> all = frames;
    all.insert(all.end(), frames.begin(), frames.end());
    return all;
}

const std::vector<DC6Expectation>& Expectations() {
    static const std::vector<DC6Expectation> list = {
        {"BUYSELL", kPanelPieces},
        {"TRADE", kPanelPieces},
        {"TRANSMOGRIFIER", kPanelPieces},
        {"BANK", kPanelPieces},
        {"TRADE2", kPanelPieces},
        {"VAULT", kPanelPieces},
        {"TROPHY", kPanelPieces},
        {"NPC", kPanelPieces},
        {"INVC", Twice(kPanelPieces)},
        {"INVE", Twice(kPanelPieces)},
        {"BSTABS", Repeat({80, 32}, 8)},
        {"BTN", Repeat({32, 32}, 20)},
        {"BSBTN", Repeat({32, 32}, 20)},
        {"BTNGOLD", Repeat({20, 18}, 2)},
        {"MINIC", Repeat({32, 32}, 2)},
        {"INVSWAP", Repeat({65, 142}, 2)},
        {"INV2X3W", {{55, 112}}},
        {"INV2X2", {{54, 53}, {54, 51}}},
        {"INV1X1", Repeat({23, 24}, 2)},
        {"INV2X3A", {{56, 82}}},
        {"INV2X1", {{52, 25}}},
        {"INV2X2B", {{54, 52}}},
        {"ORB", Repeat({80, 80}, 4)},
        {"RUN", Repeat({16, 20}, 4)},
        {"SKILLS", Repeat({48, 48}, 8)},
        {"LVL", Repeat({30, 30}, 3)},
        {"LSOCK", {{36, 38}}},
        {"BELT", {{125, 32}}},
    };
    return list;
}

} // namespace

// Each listed graphic must have an empty header status, one direction and at least one frame, and
// every frame an empty status and a nonzero area.
TEST(BuiltinArt, EveryDC6DecodesWithoutFault) {
    for (const char* name : {"BANK",    "BARC",    "BARE",    "BELT",    "BORDER", "BSBTN",
                             "BSTABS",  "BTN",     "BTNGOLD", "BUYSELL", "INV1X1", "INV2X1",
                             "INV2X2",  "INV2X2B", "INV2X3A", "INV2X3W", "INVC",   "INVE",
                             "INVSWAP", "LSOCK",   "LVL",     "MINIC",   "NPC",    "ORB",
                             "OVERLAY", "RUN",     "SKILLS",  "TRADE",   "TRADE2", "TRANSMOGRIFIER",
                             "TROPHY",  "VAULT"}) {
        Dc6Decoder dc6 = LoadBuiltIn(name);
        EXPECT_TRUE(dc6.HeaderStatus().Empty()) << name;
        EXPECT_EQ(dc6.Directions(), 1u) << name;
        ASSERT_GT(dc6.FramesPerDirection(), 0u) << name;
        for (int f = 0; f < int(dc6.FramesPerDirection()); ++f) {
            EXPECT_TRUE(dc6.FrameStatus(0, f).Empty()) << name << " frame " << f;
            EXPECT_GT(dc6.FrameWidth(0, f) * dc6.FrameHeight(0, f), 0u) << name << " " << f;
        }
    }
}

TEST(BuiltinArt, FramesHaveTheSizesTheLayoutPlaces) {
    for (const DC6Expectation& expected : Expectations()) {
        Dc6Decoder dc6 = LoadBuiltIn(expected.Name);
        // Checked first so the loop never asks for a frame the file lacks.
        ASSERT_GE(dc6.FramesPerDirection(), expected.Frames.size()) << expected.Name;
        for (std::size_t f = 0; f < expected.Frames.size(); ++f) {
            EXPECT_EQ(dc6.FrameWidth(0, int(f)), expected.Frames[f].W) << expected.Name << " " << f;
            EXPECT_EQ(dc6.FrameHeight(0, int(f)), expected.Frames[f].H)
                << expected.Name << " " << f;
        }
    }
}

TEST(BuiltinArt, PanelsAreOpaqueEverywhere) {
    for (const char* name : {"BUYSELL", "TRADE", "BANK", "TRADE2", "TRANSMOGRIFIER", "VAULT",
                             "TROPHY", "NPC", "INVC", "INVE"}) {
        Dc6Decoder dc6 = LoadBuiltIn(name);
        // Counts every transparent pixel, so the message reports how many holes a panel has.
        int holes = 0;
        for (int f = 0; f < int(dc6.FramesPerDirection()); ++f)
            for (int y = 0; y < int(dc6.FrameHeight(0, f)); ++y)
                for (int x = 0; x < int(dc6.FrameWidth(0, f)); ++x)
                    holes += !dc6.IsOpaque(0, f, x, y);
        EXPECT_EQ(holes, 0) << name;
    }
}

TEST(BuiltinArt, BarPiecesSpanTheScreenAndFrameTheOrbs) {
    struct Bar {
        const char* Name;
        std::vector<uint32_t> Widths;
    };
    // The widths sum to 640 for BARC (165 + 128 + 128 + 102 + 117) and 800 for BARE (165 + 3 × 128
    // + 134 + 117).
    for (const Bar& bar :
         {Bar{"BARC", {165, 128, 128, 102, 117}}, Bar{"BARE", {165, 128, 128, 128, 134, 117}}}) {
        Dc6Decoder dc6 = LoadBuiltIn(bar.Name);
        ASSERT_GE(dc6.FramesPerDirection(), bar.Widths.size()) << bar.Name;
        for (std::size_t f = 0; f < bar.Widths.size(); ++f)
            EXPECT_EQ(dc6.FrameWidth(0, int(f)), bar.Widths[f]) << bar.Name << " " << f;
        // The orbs stand 13 pixels above the bar's foot and are 80 high.
        int last = int(bar.Widths.size()) - 1;
        // Only the end pieces are held to this height.
        EXPECT_GE(dc6.FrameHeight(0, 0), 93u) << bar.Name;
        EXPECT_GE(dc6.FrameHeight(0, last), 93u) << bar.Name;
    }
    EXPECT_EQ(LoadBuiltIn("OVERLAY").FramesPerDirection(), 2u);
}

namespace {

// Screen pixels the border covers, each frame placed as the layout places it.
struct BorderPiece {
    // A frame's left edge goes at PosX plus its x offset, and the row just below it at PosY plus
    // its y offset.
    int PosX, PosY;
    int CropL, CropT, CropR, CropB; // on screen, right and bottom exclusive
};

// Indexed by frame; pieces 0 to 4 lie left of x = 400 and pieces 5 to 9 right of it.
const BorderPiece kBorderPieces[10] = {
    {0, 254, 0, -2, 256, 254},      {256, 64, 256, -2, 400, 254},   {0, 485, 0, 254, 256, 485},
    {0, 554, 0, 485, 256, 557},     {256, 554, 256, 300, 400, 557}, {400, 64, 400, -2, 544, 254},
    {544, 254, 544, -2, 800, 254},  {713, 485, 544, 254, 800, 485}, {544, 554, 544, 485, 800, 557},
    {400, 554, 400, 300, 544, 557},
};

// Frame row y lands on screen row bottom - h + y: a frame 256 high at bottom 254 covers rows -2 to
// 253, and its first two rows fall off the grid. Only opaque on-screen pixels are marked, and the
// frame range is inclusive.
std::vector<bool> BorderCoverage(const Dc6Decoder& dc6, int firstFrame, int lastFrame) {
    std::vector<bool> covered(800 * 600, false);
    for (int f = firstFrame; f <= lastFrame; ++f) {
        const BorderPiece& piece = kBorderPieces[f];
        int left = piece.PosX + dc6.FrameOffsetX(0, f);
        int bottom = piece.PosY + dc6.FrameOffsetY(0, f);
        int w = int(dc6.FrameWidth(0, f)), h = int(dc6.FrameHeight(0, f));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sx = left + x, sy = bottom - h + y;
                if (dc6.IsOpaque(0, f, x, y) && sx >= 0 && sy >= 0 && sx < 800 && sy < 600)
                    covered[sy * 800 + sx] = true;
            }
    }
    return covered;
}

} // namespace

TEST(BuiltinArt, BorderPiecesStayInTheirCropBoxes) {
    Dc6Decoder dc6 = LoadBuiltIn("BORDER");
    ASSERT_EQ(dc6.FramesPerDirection(), 10u);
    for (int f = 0; f < 10; ++f) {
        const BorderPiece& piece = kBorderPieces[f];
        int left = piece.PosX + dc6.FrameOffsetX(0, f);
        int bottom = piece.PosY + dc6.FrameOffsetY(0, f);
        EXPECT_GE(left, piece.CropL) << f;
        EXPECT_LE(left + int(dc6.FrameWidth(0, f)), piece.CropR) << f;
        EXPECT_GE(bottom - int(dc6.FrameHeight(0, f)), piece.CropT) << f;
        EXPECT_LE(bottom, piece.CropB) << f;
    }
}

TEST(BuiltinArt, BorderFramesTheScreenAroundAnOpenCentre) {
    Dc6Decoder dc6 = LoadBuiltIn("BORDER");
    std::vector<bool> left = BorderCoverage(dc6, 0, 4), right = BorderCoverage(dc6, 5, 9);
    auto at = [](const std::vector<bool>& c, int x, int y) { return bool(c[y * 800 + x]); };
    for (int y = 0; y < 557; ++y) {
        // Each half frames its own side alone: 80 pixels at the side, 60 at top and bottom.
        for (int x : {0, 40, 79})
            EXPECT_TRUE(at(left, x, y)) << x << "," << y;
        for (int x : {720, 760, 799})
            EXPECT_TRUE(at(right, x, y)) << x << "," << y;
    }
    // The top band, rows 0 to 59, and the bottom band, rows 497 to 556, must be covered right
    // across: each column by its own half (split at x = 400) and never by the other.
    for (int x = 0; x < 800; ++x)
        for (int y : {0, 30, 59, 497, 530, 556}) {
            EXPECT_TRUE(at(x < 400 ? left : right, x, y)) << x << "," << y;
            EXPECT_FALSE(at(x < 400 ? right : left, x, y)) << x << "," << y;
        }
    // ASSERT ends the test at the first covered pixel of the 640 by 437 centre instead of
    // reporting each one.
    for (int y = 60; y < 497; ++y)
        for (int x = 80; x < 720; ++x)
            ASSERT_FALSE(at(left, x, y) || at(right, x, y)) << x << "," << y;
}

TEST(BuiltinArt, PaletteIsBlackAtZeroAndNowhereElse) {
    auto pal = FindResource("Pal_0.pal");
    ASSERT_TRUE(pal.has_value());
    // 768 bytes are 256 colours of three bytes each; OR-ing a colour's bytes gives zero only for
    // black.
    ASSERT_EQ(pal->size(), 768u);
    EXPECT_EQ((*pal)[0] | (*pal)[1] | (*pal)[2], 0);
    // The border editor treats the colour 0 as see-through: no painted index may be black.
    for (std::size_t i = 1; i < 256; ++i)
        EXPECT_NE((*pal)[3 * i] | (*pal)[3 * i + 1] | (*pal)[3 * i + 2], 0) << i;
}

TEST(BuiltinArt, PicturesAreTwentyFourBitBmps) {
    struct Picture {
        const char* Name;
        uint32_t W, H;
    };
    for (const Picture& p : {Picture{"Background.bmp", 800, 600}, Picture{"Logo.bmp", 320, 240},
                             Picture{"LogoA.bmp", 320, 240}, Picture{"Rune0.bmp", 28, 28},
                             Picture{"Rune1.bmp", 28, 28}}) {
        auto bytes = FindResource(p.Name);
        ASSERT_TRUE(bytes.has_value()) << p.Name;
        // 54 bytes span the BMP file and info headers, which hold the total size at 2, the data
        // offset at 10, the width at 18, the height at 22 and the bits per pixel at 28.
        ASSERT_GE(bytes->size(), 54u) << p.Name;
        EXPECT_EQ((*bytes)[0], 'B');
        EXPECT_EQ((*bytes)[1], 'M');
        EXPECT_EQ(ReadLE(*bytes, 2, 4), bytes->size()) << p.Name;
        EXPECT_EQ(ReadLE(*bytes, 18, 4), p.W) << p.Name;
        EXPECT_EQ(ReadLE(*bytes, 22, 4), p.H) << p.Name;
        EXPECT_EQ(ReadLE(*bytes, 28, 2), 24u) << p.Name;
        // Rows take three bytes a pixel, padded to a multiple of four (a width of 30 gives 90,
        // padded to 92), and the offset plus all rows must match the file size exactly.
        EXPECT_EQ(ReadLE(*bytes, 10, 4) + ((p.W * 3 + 3) & ~3u) * p.H, bytes->size()) << p.Name;
    }
}

TEST(BuiltinArt, SplashIsAGifTitlePlate) {
    auto bytes = FindResource("SplashScreen.gif");
    ASSERT_TRUE(bytes.has_value());
    // Beyond the 13 bytes of signature and screen descriptor, 768 more would hold a 256-entry
    // colour table.
    ASSERT_GT(bytes->size(), 13u + 768u);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 6), "GIF89a");
    // Screen width and height are 16-bit values at 6 and 8; 0x3B is the GIF trailer.
    EXPECT_EQ(ReadLE(*bytes, 6, 2), 173u);
    EXPECT_EQ(ReadLE(*bytes, 8, 2), 80u);
    EXPECT_EQ(bytes->back(), 0x3B);
}
