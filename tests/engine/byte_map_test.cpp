/*
 * Tests PlacedFrame, which loads one frame's run-coded lines from DC6 bytes, places it from a
 * placement list, an origin corner and a layout mode, and paints it through a palette onto a
 * Bitmap32. Test files come from BuildDC6, mostly as one frame made by FileWith around SolidFrame.
 * Each test gets a 16 by 16 surface filled with Background and a map bound to it. It loads, places
 * and draws, then reads pixels back or lists painted rows with PaintedRows.
 */
#include "graphics/byte_map.h"

#include "dc6_test_file.h"

#include <gtest/gtest.h>

namespace {

// Entry i is packed from i, 255 - i and 7, so each index has its own colour.
Palette TestPalette() {
    Palette p;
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
    Palette palette = TestPalette();
    Bitmap32 surface{16, 16, Background};
    // map draws onto surface with colours from palette; both are declared above it, so both are
    // built before map.
    PlacedFrame map{&surface, palette};
};

} // namespace

TEST_F(ByteMapTest, LoadsTheCodedFrameAsStored) {
    auto coded = SolidFrame(3, 2);
    map.LoadFrame(FileWith(3, 2, coded, -4, 6), 0, 2);
    EXPECT_EQ(map.Data, coded);
    EXPECT_EQ(map.Width, 3);
    EXPECT_EQ(map.Height, 2);
    EXPECT_EQ(map.FrameOffset, (Point{-4, 6}));
    EXPECT_EQ(map.Origin, 2);
}

TEST_F(ByteMapTest, MissingFramesLeaveTheMapEmpty) {
    auto good = FileWith(2, 1, SolidFrame(2, 1));
    auto badVersion = good;
    badVersion[0] = 5;
    auto huge = good;
    // Frame 0's declared length sits at 28 + 28, after the 24 header bytes and one 4-byte pointer;
    // MaxLength + 1 is the 3145729 in the expected message.
    PokeLE(huge, 28 + 28, PlacedFrame::MaxLength + 1);
    huge.resize(huge.size() + PlacedFrame::MaxLength); // the data is there
    auto headerOnly = good;
    // 30 bytes keep the header and the pointer but only two bytes of the frame.
    headerOnly.resize(30);
    struct Case {
        const std::vector<uint8_t>* bytes;
        int32_t k;
        const char* fault;
    };
    for (Case c : {Case{&badVersion, 0, "not a DC6 file (no version 6 header)"},
                   Case{&good, 1, "frame 1 is missing: the file has 1"},
                   Case{&good, -1, "frame -1 is missing: the file has 1"},
                   Case{&huge, 0, "frame 0 declares 3145729 bytes, more than any frame"},
                   Case{&headerOnly, 0, "frame 0 lies past the end of the file"}}) {
        // Each case starts from a loaded frame, so emptiness shows that the failed load cleared
        // it. The origin passed is stored even when loading fails, and an empty map holds the
        // single byte 0.
        EXPECT_EQ(map.LoadFrame(good, 0, 0), "");
        ASSERT_FALSE(map.IsEmpty());
        EXPECT_EQ(map.LoadFrame(*c.bytes, c.k, 1), c.fault);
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
        std::array<Point, 4> points;
    };
    // Other characters are skipped within an item: "12a3" gives 123 and " -5 " gives -5, while
    // "x", "--1", "***" and 99999999999 give 0. Items fill X, then Y, of four points; missing ones
    // read 0 and values past the eighth are ignored.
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
    EXPECT_EQ(map.Offsets[3], (Point{1, 1}));
    EXPECT_EQ(map.Positions[1], (Point{0, 0}));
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
        Point topLeft;
    };
    // The cases show the mode order of Positions and Offsets: low-res classic, low-res otherwise,
    // classic, then neither. TopLeft adds position, offset and frame offset (1, 1); origin 1 takes
    // the width off X, origin 2 takes the height off Y, and origin 3 does both. Last mode with
    // origin 3: (10, 10) + (1, 1) - (2, 2) = (9, 9).
    const Case cases[] = {
        {0, true, true, {3, 4}},   {1, true, true, {1, 4}},    {2, true, true, {3, 2}},
        {3, true, true, {1, 2}},   {0, true, false, {10, 10}}, {0, false, true, {5, 5}},
        {3, false, false, {9, 9}},
    };
    for (const Case& c : cases) {
        map.Origin = c.origin;
        map.LowRes = c.lowRes;
        map.Classic = c.classic;
        EXPECT_EQ(map.TopLeft(), (Point64{c.topLeft.X, c.topLeft.Y}))
            << int(c.origin) << c.lowRes << c.classic;
        surface.Clear(Background);
        map.DrawTo(surface);
        EXPECT_EQ(surface.Pixel(c.topLeft.X, c.topLeft.Y), palette[1]);
        EXPECT_EQ(surface.Pixel(c.topLeft.X + 1, c.topLeft.Y + 1), palette[2]);
        EXPECT_EQ(PaintedRows(surface), (std::vector<int>{c.topLeft.Y, c.topLeft.Y + 1}));
    }
}

TEST_F(ByteMapTest, MaxLinesCountsFromTheBottom) {
    map.LoadFrame(FileWith(4, 12, SolidFrame(4, 12)), 0, 0);
    // Lines are kept from the bottom: 0 draws none, and 10 of 12 drops the top two rows.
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
    // At x = -3 frame pixels 3 to 18 land on columns 0 to 15; pixels 0 to 2 and 19 are dropped.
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
    // Only the top line's first two pixels count: 3 and 4 lie past the width, and the second line
    // lies past the height of 1.
    EXPECT_EQ(PaintedRows(surface), std::vector<int>{5});
    EXPECT_EQ(surface.Pixel(1, 5), palette[1]);
    EXPECT_EQ(surface.Pixel(2, 5), palette[2]);
    EXPECT_EQ(surface.Pixel(3, 5), Background);
}

TEST_F(ByteMapTest, RunCutShortByTheDataPaintsWhatIsThere) {
    // The run asks for five indices but the data holds two, with no end-of-line byte.
    map.LoadFrame(FileWith(5, 1, {0x05, 7, 8}), 0, 0);
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), palette[7]);
    EXPECT_EQ(surface.Pixel(1, 0), palette[8]);
    EXPECT_EQ(surface.Pixel(2, 0), Background);
}

TEST_F(ByteMapTest, SettersRepaintUnlessHiddenOrHeld) {
    map.LoadFrame(FileWith(2, 2, SolidFrame(2, 2)), 0, 0);
    // Setters draw onto the surface bound at construction, only while Visible is set and Hold is
    // clear. Hiding erases nothing, and SetLowRes after Hold draws at (4, 10), the position set
    // while held.
    map.SetPosition(LayoutMode::m640c, 4, 4);
    EXPECT_TRUE(PaintedRows(surface).empty()); // not visible yet
    map.SetVisible(true);
    EXPECT_EQ(PaintedRows(surface), (std::vector<int>{4, 5}));
    map.SetVisible(false);
    EXPECT_EQ(PaintedRows(surface), (std::vector<int>{4, 5})); // nothing erased
    map.Visible = true;
    map.Hold = true;
    map.SetPosition(LayoutMode::m640c, 4, 10);
    EXPECT_EQ(PaintedRows(surface), (std::vector<int>{4, 5}));
    map.Hold = false;
    map.SetLowRes(true);
    EXPECT_EQ(PaintedRows(surface), (std::vector<int>{4, 5, 10, 11}));
}

TEST_F(ByteMapTest, ReloadedPaletteRecoloursAtTheNextDraw) {
    map.LoadFrame(FileWith(1, 1, SolidFrame(1, 1)), 0, 0);
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), TestPalette()[1]);
    // The map reads the fixture's palette when it draws, so an entry changed after construction
    // recolours the next draw.
    palette[1] = 0x00ABCDEFu;
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), 0x00ABCDEFu);
}

TEST_F(ByteMapTest, ReloadedFrameOfTheSameSizePaintsItsOwnColours) {
    map.LoadFrame(FileWith(3, 1, {0x03, 4, 5, 6, 0x80}), 0, 0);
    map.DrawTo(surface);
    map.LoadFrame(FileWith(3, 1, {0x03, 7, 8, 9, 0x80}), 0, 0);
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), palette[7]);
    EXPECT_EQ(surface.Pixel(2, 0), palette[9]);
}

TEST_F(ByteMapTest, RunsThatTouchAreClippedAsOne) {
    // Two literal runs back to back, a skip, a third run; placed across the left edge.
    map.LoadFrame(FileWith(8, 1, {0x02, 1, 2, 0x02, 3, 4, 0x81, 0x01, 5, 0x80}), 0, 0);
    // At x = -3 frame pixel 3 (index 4) lands on column 0, the skipped pixel 4 on column 1 and
    // index 5 on column 2; column 3 gets nothing.
    map.SetPlacement("-3,0,-3,0,-3,0,-3,0", false);
    map.DrawTo(surface);
    const uint32_t expected[] = {palette[4], Background, palette[5], Background};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(surface.Pixel(x, 0), expected[x]) << x;
}

TEST_F(ByteMapTest, TinyFileDeclaringAHugeFrameKeepsOnlyItsBytes) {
    // Each file declares a 3 MB frame but ends early; the same file padded with zeros to its
    // declared length must paint the same picture.
    const std::vector<uint8_t> cases[] = {
        {0x03, 1, 2, 3, 0x80, 0x02, 4, 5},       // ends after a whole run
        {0x82, 0x05, 6, 7},                      // ends inside a literal run
        {0x7F, 9},                               // a run of 127 with one byte present
        {0x02, 1, 1, 0x80, 0x81, 0x04, 2, 0x80}, // ends on an end of line
        {},                                      // no coded bytes at all
    };
    const uint32_t declared = 3000000;
    for (const auto& coded : cases) {
        RawDC6Frame frame{8, 3, 0, 0, coded};
        frame.Length = declared;
        RawDC6 raw;
        raw.Frames = {frame};
        const auto tiny = BuildDC6(raw);
        auto whole = tiny;
        // 24 header bytes, one pointer and a 32-byte frame header precede the data, so the data is
        // padded to exactly 3000000 bytes, zeros after tiny's own bytes.
        whole.resize(24 + 4 + 32 + declared, 0);
        whole.resize(whole.size() + 3, 0xEE);
        PlacedFrame full(nullptr, palette);
        SCOPED_TRACE(coded.size());
        // The file's three closing bytes count as present frame bytes.
        EXPECT_EQ(full.LoadFrame(whole, 0, 0), "");
        EXPECT_EQ(map.LoadFrame(tiny, 0, 0),
                  "frame 0 is cut short: " + std::to_string(coded.size() + 3) +
                      " of 3000000 bytes");
        // The cut-short frame keeps only what is present, at most MaxRunPadding more than the
        // file, not 3000000 bytes.
        EXPECT_LE(map.Data.size(), tiny.size() + PlacedFrame::MaxRunPadding);
        EXPECT_EQ(full.Data.size(), declared);
        Bitmap32 fromTiny(16, 16, Background), fromWhole(16, 16, Background);
        map.DrawTo(fromTiny);
        full.DrawTo(fromWhole);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(fromTiny.Pixel(x, y), fromWhole.Pixel(x, y)) << x << "," << y;
    }
}

TEST_F(ByteMapTest, FramesWhosePointerLiesPastTheFileAreNotThere) {
    // The header declares 2^32 - 1 directions of 2^32 - 1 frames; the file holds two. A
    // pointer past the end would read as 0 and find a frame in the file header itself.
    RawDC6 raw;
    raw.Directions = raw.FramesPerDirection = 0xFFFFFFFF;
    raw.Frames = {RawDC6Frame{2, 1, 0, 0, {0x02, 4, 5, 0x80}},
                  RawDC6Frame{1, 1, 0, 0, {0x01, 3, 0x80}}};
    const auto bytes = BuildDC6(raw);
    // Frame k's pointer sits at 24 + 4k, so this is the first k whose pointer does not fit wholly
    // in the file.
    const int32_t pastTheFile = int32_t((bytes.size() - 24) / 4);
    struct Case {
        int32_t k;
        bool found;
    };
    // For 0x7FFFFFFF, 24 + 4k is 8589934612; cut to 32 bits, it would be 20, inside the header.
    for (Case c : {Case{0, true}, Case{1, true}, Case{pastTheFile, false}, Case{1000000, false},
                   Case{0x7FFFFFFF, false}}) {
        map.LoadFrame(bytes, c.k, 0);
        EXPECT_EQ(map.IsEmpty(), !c.found) << c.k;
    }
}

TEST_F(ByteMapTest, FarPlacementsAreNotWrappedOntoTheSurface) {
    // Each sum lies far off the surface but lands on it when wrapped to 32 bits.
    map.LoadFrame(FileWith(4, 2, SolidFrame(4, 2)), 0, 0);
    constexpr int32_t Max = 0x7FFFFFFF, Min = -Max - 1;
    struct Case {
        Point position, offset, frameOffset;
        uint8_t origin;
        Point64 topLeft;
    };
    // Point64 keeps full sums: Min + Min + 2 is -4294967294, wrapped 2; Min + Min + 4 - 4 is
    // -2^32, wrapped 0; Max + Max + 4 - 2 is 2^32, wrapped 0.
    const Case cases[] = {
        // Meant for x = 2^32 - 2, drawn at -2 when wrapped.
        {{Max, 0}, {0, 0}, {Max, 0}, 0, {4294967294, 0}},
        {{Min, 0}, {Min, 0}, {2, 0}, 0, {-4294967294, 0}},
        // The width taken off by origin 1 and the height by origin 2 do not wrap either.
        {{Min, 0}, {Min, 0}, {4, 0}, 1, {-4294967296, 0}},
        {{0, Max}, {0, Max}, {0, 4}, 2, {0, 4294967296}},
    };
    for (const Case& c : cases) {
        map.Positions.fill(c.position);
        map.Offsets.fill(c.offset);
        map.FrameOffset = c.frameOffset;
        map.Origin = c.origin;
        surface.Clear(Background);
        map.DrawTo(surface);
        EXPECT_EQ(map.TopLeft(), c.topLeft) << c.topLeft.X << "," << c.topLeft.Y;
        EXPECT_TRUE(PaintedRows(surface).empty()) << c.topLeft.X << "," << c.topLeft.Y;
    }
}
