#include "graphics/byte_map.h"

#include "dc6_test_file.h"

#include <gtest/gtest.h>

namespace {

TPalette TestPalette() {
    TPalette p;
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = PackColor(uint8_t(i), uint8_t(255 - i), 7);
    return p;
}

constexpr uint32_t Background = 0xFF123456u;

// A frame of width w and height h whose every line is fully opaque with index = line + 1
// (counted from the top).
std::vector<uint8_t> SolidFrame(int w, int h) {
    std::vector<uint8_t> coded;
    for (int y = h - 1; y >= 0; --y) {
        coded.push_back(uint8_t(w));
        coded.insert(coded.end(), std::size_t(w), uint8_t(y + 1));
        coded.push_back(0x80);
    }
    return coded;
}

std::vector<uint8_t> FileWith(int w, int h, std::vector<uint8_t> coded, int32_t ox = 0,
                              int32_t oy = 0) {
    RawDC6 file;
    file.Frames = {RawDC6Frame{uint32_t(w), uint32_t(h), ox, oy, coded}};
    return BuildDC6(file);
}

// Rows of the surface that hold at least one painted (non-background) pixel.
std::vector<int> PaintedRows(const Bitmap32& s) {
    std::vector<int> rows;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) != Background) {
                rows.push_back(y);
                break;
            }
    return rows;
}

struct ByteMapTest : ::testing::Test {
    TPalette palette = TestPalette();
    Bitmap32 surface{16, 16, Background};
    TMyByteMap map{&surface, palette};
};

} // namespace

TEST_F(ByteMapTest, LoadsTheCodedFrameAsStored) {
    auto coded = SolidFrame(3, 2);
    map.LoadFrame(FileWith(3, 2, coded, -4, 6), 0, 2);
    EXPECT_EQ(map.Data, coded);
    EXPECT_EQ(map.Width, 3);
    EXPECT_EQ(map.Height, 2);
    EXPECT_EQ(map.FrameOffset, (TPoint{-4, 6}));
    EXPECT_EQ(map.Origin, 2);
}

TEST_F(ByteMapTest, MissingFramesLeaveTheMapEmpty) {
    auto good = FileWith(2, 1, SolidFrame(2, 1));
    auto badVersion = good;
    badVersion[0] = 5;
    auto huge = good;
    PokeLE(huge, 28 + 28, TMyByteMap::MaxLength + 1);
    huge.resize(huge.size() + TMyByteMap::MaxLength); // the data is there
    struct Case {
        const std::vector<uint8_t>* bytes;
        int32_t k;
    };
    for (Case c : {Case{&badVersion, 0}, Case{&good, 1}, Case{&good, -1}, Case{&huge, 0}}) {
        map.LoadFrame(good, 0, 0);
        ASSERT_FALSE(map.IsEmpty());
        map.LoadFrame(*c.bytes, c.k, 1);
        EXPECT_TRUE(map.IsEmpty()) << c.k;
        EXPECT_EQ(map.Data, std::vector<uint8_t>{0});
        EXPECT_EQ(map.Origin, 1);
    }
    map.LoadFrameFromFile("/nonexistent/ornivale.dc6", 0, 3);
    EXPECT_TRUE(map.IsEmpty());
    map.Visible = true;
    map.Redraw();
    EXPECT_TRUE(PaintedRows(surface).empty());
}

TEST_F(ByteMapTest, PlacementListsAreScannedCharacterByCharacter) {
    struct Case {
        const char* text;
        std::array<TPoint, 4> points;
    };
    const Case cases[] = {
        {"***,***,***,***,000,254,000,254", {{{0, 0}, {0, 0}, {0, 254}, {0, 254}}}},
        {"1,2,3,4,5,6,7,8,9,10", {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}},
        {"1,2,3", {{{1, 2}, {3, 0}, {0, 0}, {0, 0}}}},
        {"12a3, -5 ,x,--1", {{{123, -5}, {0, 0}, {0, 0}, {0, 0}}}},
        {"42", {{{42, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {"99999999999,1", {{{0, 1}, {0, 0}, {0, 0}, {0, 0}}}},
    };
    for (const Case& c : cases) {
        map.SetPlacement(c.text, false);
        EXPECT_EQ(map.Positions, c.points) << c.text;
    }
    map.SetPlacement("1,1,1,1,1,1,1,1", true);
    EXPECT_EQ(map.Offsets[3], (TPoint{1, 1}));
    EXPECT_EQ(map.Positions[1], (TPoint{0, 0}));
}

TEST_F(ByteMapTest, OriginTwoAtTheTopClipsLinesAbove) {
    Bitmap32 screen(8, 256, Background);
    map.LoadFrame(FileWith(2, 256, SolidFrame(2, 256)), 0, 2);
    map.SetPlacement("0,254,0,254,0,254,0,254", false);
    map.DrawTo(screen);
    // Lines -2 .. 253: frame line 2 (index 3) lands on surface line 0.
    EXPECT_EQ(screen.Pixel(0, 0), palette[3]);
    EXPECT_EQ(screen.Pixel(1, 253), palette[256 % 256]);
    EXPECT_EQ(screen.Pixel(0, 254), Background);
    EXPECT_EQ(screen.Pixel(2, 100), Background);
}

TEST_F(ByteMapTest, OriginsNameACornerPerMode) {
    map.LoadFrame(FileWith(2, 2, SolidFrame(2, 2), 1, 1), 0, 0);
    map.SetPlacement("2,3,8,8,4,4,10,10", false);
    map.SetPlacement("0,0,1,1,0,0,0,0", true);
    struct Case {
        uint8_t origin;
        bool lowRes, classic;
        TPoint topLeft;
    };
    const Case cases[] = {
        {0, true, true, {3, 4}},   {1, true, true, {1, 4}},    {2, true, true, {3, 2}},
        {3, true, true, {1, 2}},   {0, true, false, {10, 10}}, {0, false, true, {5, 5}},
        {3, false, false, {9, 9}},
    };
    for (const Case& c : cases) {
        map.Origin = c.origin;
        map.LowRes = c.lowRes;
        map.Classic = c.classic;
        EXPECT_EQ(map.TopLeft(), c.topLeft) << int(c.origin) << c.lowRes << c.classic;
        surface.Clear(Background);
        map.DrawTo(surface);
        EXPECT_EQ(surface.Pixel(c.topLeft.X, c.topLeft.Y), palette[1]);
        EXPECT_EQ(surface.Pixel(c.topLeft.X + 1, c.topLeft.Y + 1), palette[2]);
        EXPECT_EQ(PaintedRows(surface), (std::vector<int>{c.topLeft.Y, c.topLeft.Y + 1}));
    }
}

TEST_F(ByteMapTest, MaxLinesCountsFromTheBottom) {
    map.LoadFrame(FileWith(4, 12, SolidFrame(4, 12)), 0, 0);
    map.SetMaxLines(0);
    map.DrawTo(surface);
    EXPECT_TRUE(PaintedRows(surface).empty());
    map.SetMaxLines(10);
    map.DrawTo(surface);
    EXPECT_EQ(PaintedRows(surface), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(ByteMapTest, TransparentRunsAndIndexZero) {
    // One line: index 0 literal, two transparent pixels, index 9.
    map.LoadFrame(FileWith(4, 1, {0x01, 0, 0x82, 0x01, 9, 0x80}), 0, 0);
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), palette[0]);
    EXPECT_EQ(surface.Pixel(1, 0), Background);
    EXPECT_EQ(surface.Pixel(2, 0), Background);
    EXPECT_EQ(surface.Pixel(3, 0), palette[9]);
}

TEST_F(ByteMapTest, PixelsOffTheSurfaceAreSkippedOneByOne) {
    map.LoadFrame(FileWith(20, 1, SolidFrame(20, 1)), 0, 0);
    map.SetPlacement("-3,15,-3,15,-3,15,-3,15", false);
    map.DrawTo(surface);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(surface.Pixel(x, 15), palette[1]) << x;
    map.SetPlacement("-3,16,-3,16,-3,16,-3,16", false);
    Bitmap32 other(16, 16, Background);
    map.DrawTo(other);
    EXPECT_TRUE(PaintedRows(other).empty());
}

TEST_F(ByteMapTest, PaintsOnlyInsideItsOwnFrame) {
    // A two-pixel frame whose data runs wider than the frame and carries codes after the
    // top line's end of line.
    map.LoadFrame(FileWith(2, 1, {0x04, 1, 2, 3, 4, 0x80, 0x02, 5, 5, 0x80}), 0, 0);
    map.SetPlacement("1,5,1,5,1,5,1,5", false);
    map.DrawTo(surface);
    EXPECT_EQ(PaintedRows(surface), std::vector<int>{5});
    EXPECT_EQ(surface.Pixel(1, 5), palette[1]);
    EXPECT_EQ(surface.Pixel(2, 5), palette[2]);
    EXPECT_EQ(surface.Pixel(3, 5), Background);
}

TEST_F(ByteMapTest, RunCutShortByTheDataPaintsWhatIsThere) {
    map.LoadFrame(FileWith(5, 1, {0x05, 7, 8}), 0, 0);
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), palette[7]);
    EXPECT_EQ(surface.Pixel(1, 0), palette[8]);
    EXPECT_EQ(surface.Pixel(2, 0), Background);
}

TEST_F(ByteMapTest, SettersRepaintUnlessHiddenOrHeld) {
    map.LoadFrame(FileWith(2, 2, SolidFrame(2, 2)), 0, 0);
    map.SetPosition(0, 4, 4);
    EXPECT_TRUE(PaintedRows(surface).empty()); // not visible yet
    map.SetVisible(true);
    EXPECT_EQ(PaintedRows(surface), (std::vector<int>{4, 5}));
    map.SetVisible(false);
    EXPECT_EQ(PaintedRows(surface), (std::vector<int>{4, 5})); // nothing erased
    map.Visible = true;
    map.Hold = true;
    map.SetPosition(0, 4, 10);
    EXPECT_EQ(PaintedRows(surface), (std::vector<int>{4, 5}));
    map.Hold = false;
    map.SetLowRes(true);
    EXPECT_EQ(PaintedRows(surface), (std::vector<int>{4, 5, 10, 11}));
}

TEST_F(ByteMapTest, ReloadedPaletteRecoloursAtTheNextDraw) {
    map.LoadFrame(FileWith(1, 1, SolidFrame(1, 1)), 0, 0);
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), TestPalette()[1]);
    palette[1] = 0x00ABCDEFu;
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), 0x00ABCDEFu);
}
