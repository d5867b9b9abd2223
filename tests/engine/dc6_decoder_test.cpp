/*
 * Tests Dc6Decoder on files built byte by byte with BuildDC6 or written by the decoder itself. The
 * layout used throughout is a 24-byte header, one 4-byte pointer for each direction and frame,
 * then for each frame a 32-byte frame header whose length field sits at offset 28, followed by its
 * codes. Coded lines are read from the bottom line up: 0x80 ends a line, a byte above 0x80 skips
 * that many pixels minus 0x80, and a smaller byte starts a literal run. The tests check the header
 * and frame condition flags, how counts are clamped, the pixel and code budgets, and how accessors
 * treat out-of-range indices.
 */
#include "graphics/dc6_decoder.h"

#include "dc6_test_file.h"
#include "map_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>

namespace {

// Loads through the span overload and returns the decoder by value for the test to inspect.
Dc6Decoder Load(const std::vector<uint8_t>& bytes) {
    Dc6Decoder decoder;
    decoder.LoadFromStream(std::span<const uint8_t>(bytes));
    return decoder;
}

// Collects every set header flag in enum order, so a test compares the whole list and an
// unexpected extra flag fails it.
std::vector<Dc6HeaderCondition> HeaderConditions(const Dc6Decoder& d) {
    std::vector<Dc6HeaderCondition> found;
    for (int c = 0; c < DC6H_Count; ++c)
        if (d.HeaderStatus().Has(Dc6HeaderCondition(c))) found.push_back(Dc6HeaderCondition(c));
    return found;
}

// The per-frame counterpart of HeaderConditions, in enum order too.
std::vector<Dc6FrameCondition> FrameConditions(const Dc6Decoder& d, int dir, int frame) {
    std::vector<Dc6FrameCondition> found;
    for (int c = 0; c < DC6F_Count; ++c)
        if (d.FrameStatus(dir, frame).Has(Dc6FrameCondition(c)))
            found.push_back(Dc6FrameCondition(c));
    return found;
}

// Wraps one frame in a file whose other header fields keep RawDC6's defaults.
RawDC6 OneFrame(RawDC6Frame frame) {
    RawDC6 file;
    file.Frames = {frame};
    return file;
}

} // namespace

TEST(DC6Decoder, DecodesRunsFromTheBottomLineUp) {
    // Bottom line: two transparent pixels, then 7 and 8; top line: 3, then end of line.
    RawDC6Frame frame{4, 2, -5, 9, {0x82, 0x02, 7, 8, 0x80, 0x01, 3, 0x80}};
    // The map is stored row-major with the top line first: the top row is 3,0,0,0 and the bottom
    // row 0,0,7,8. IsOpaque takes direction, frame, x and y, with y = 0 at the top. FrameLength is
    // the 8 coded bytes.
    auto d = Load(BuildDC6(OneFrame(frame)));
    EXPECT_TRUE(HeaderConditions(d).empty());
    EXPECT_TRUE(FrameConditions(d, 0, 0).empty());
    const ByteMap& map = d.FrameMap(0, 0);
    ASSERT_EQ(map.Width(), 4);
    ASSERT_EQ(map.Height(), 2);
    EXPECT_EQ(Bytes(map.Bits()), (std::vector<uint8_t>{3, 0, 0, 0, 0, 0, 7, 8}));
    EXPECT_TRUE(d.IsOpaque(0, 0, 0, 0));
    EXPECT_FALSE(d.IsOpaque(0, 0, 1, 0));
    EXPECT_FALSE(d.IsOpaque(0, 0, 1, 1));
    EXPECT_TRUE(d.IsOpaque(0, 0, 3, 1));
    EXPECT_EQ(d.FrameOffsetX(0, 0), -5);
    EXPECT_EQ(d.FrameOffsetY(0, 0), 9);
    EXPECT_EQ(d.FrameLength(0, 0), 8u);
}

TEST(DC6Decoder, ZeroTerminationLoadsWithOnlyThatCondition) {
    RawDC6 file = OneFrame({2, 1, 0, 0, {0x02, 1, 2, 0x80}});
    file.Termination = 0;
    // A zero termination sets only the header flag; the frame still decodes to 1,2.
    auto d = Load(BuildDC6(file));
    EXPECT_EQ(HeaderConditions(d), std::vector{DC6H_BadTermination});
    EXPECT_TRUE(FrameConditions(d, 0, 0).empty());
    EXPECT_EQ(Bytes(d.FrameMap(0, 0).Bits()), (std::vector<uint8_t>{1, 2}));
}

// A wrong version is flagged but kept. 300 directions are clamped to 256 and 0xFFFFFFFF frames to
// 256, while zero counts are flagged and held as zero.
TEST(DC6Decoder, HeaderCountsAreCheckedAndClamped) {
    struct Case {
        uint32_t version, directions, frames;
        std::vector<Dc6HeaderCondition> conditions;
        uint32_t heldDirections, heldFrames;
    };
    const Case cases[] = {
        {5, 1, 1, {DC6H_BadVersion}, 1, 1},
        {6, 0, 1, {DC6H_NoDirections}, 0, 1},
        {6, 1, 0, {DC6H_NoFrames}, 1, 0},
        {6, 300, 1, {DC6H_TooManyDirections}, 256, 1},
        {6, 1, 0xFFFFFFFF, {DC6H_TooManyFrames}, 1, 256},
    };
    for (const Case& c : cases) {
        RawDC6 file;
        file.Version = c.version;
        file.Directions = c.directions;
        file.FramesPerDirection = c.frames;
        // Room for every pointer the clamped counts keep; frames pointing at offset 0 read
        // the header as a frame, so only the header is judged here.
        auto bytes = BuildDC6(file);
        // Adds one zeroed pointer for each kept direction and frame, so room in the pointer table
        // does not cut the counts further.
        bytes.resize(bytes.size() + 4 * std::size_t(c.heldDirections) * c.heldFrames, 0);
        auto d = Load(bytes);
        SCOPED_TRACE(c.directions * 1000 + c.frames);
        auto found = HeaderConditions(d);
        EXPECT_EQ(found, c.conditions);
        EXPECT_EQ(d.Directions(), c.heldDirections);
        EXPECT_EQ(d.FramesPerDirection(), c.heldFrames);
        EXPECT_EQ(d.Header().Pointers.size(), std::size_t(c.heldDirections) * c.heldFrames);
    }
}

TEST(DC6Decoder, TruncatedFileShowsTooSmallAndMismatch) {
    auto bytes = BuildDC6(OneFrame({2, 2, 0, 0, {0x02, 1, 2, 0x80, 0x02, 3, 4, 0x80}}));
    // What remains is the 24-byte header, the single pointer and the first 4 bytes of the frame
    // header.
    bytes.resize(24 + 4 + 4); // the frame header ends after its flip field
    auto d = Load(bytes);
    EXPECT_EQ(FrameConditions(d, 0, 0), (std::vector{DC6F_WidthToSmall, DC6F_HeightToSmall,
                                                     DC6F_MismachNextBlock, DC6F_SizeToSmall}));
    EXPECT_EQ(d.FrameMap(0, 0).Width(), 0);
}

// Three literal runs of 100 pixels each put 300 pixels on one line. Bytes with index below 256 are
// 1 and the rest are 2, so after clamping the width to 256 the map holds 256 ones and the 44 twos
// past the edge are dropped.
TEST(DC6Decoder, WideFrameIsClampedAndExtraPixelsDropped) {
    std::vector<uint8_t> coded;
    for (int run = 0; run < 3; ++run) {
        coded.push_back(100);
        for (int i = 0; i < 100; ++i)
            coded.push_back(uint8_t(run * 100 + i < 256 ? 1 : 2));
    }
    coded.push_back(0x80);
    auto d = Load(BuildDC6(OneFrame({300, 1, 0, 0, coded})));
    EXPECT_EQ(FrameConditions(d, 0, 0), std::vector{DC6F_WidthToBig});
    EXPECT_EQ(d.FrameWidth(0, 0), 256u);
    const ByteMap& map = d.FrameMap(0, 0);
    ASSERT_EQ(map.Width(), 256);
    EXPECT_EQ(std::count(map.Bits().begin(), map.Bits().end(), 1), 256);
}

// With length 0 none of the codes are read, so the map stays all zeros and every pixel is
// transparent.
TEST(DC6Decoder, ZeroLengthFrameIsEmptyAndClear) {
    RawDC6Frame frame{3, 2, 0, 0, {0x03, 1, 2, 3, 0x80, 0x80}};
    frame.Length = 0;
    auto d = Load(BuildDC6(OneFrame(frame)));
    EXPECT_EQ(FrameConditions(d, 0, 0), std::vector{DC6F_SizeToSmall});
    EXPECT_EQ(Bytes(d.FrameMap(0, 0).Bits()), std::vector<uint8_t>(6, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_FALSE(d.IsOpaque(0, 0, x, y));
}

// A length of 500 runs past the next block and sets SizeToBig, yet the one coded pixel, 9, is
// still decoded.
TEST(DC6Decoder, LengthBeyondNextBlockIsTooBig) {
    RawDC6Frame frame{1, 1, 0, 0, {0x01, 9, 0x80}};
    frame.Length = 500;
    auto d = Load(BuildDC6(OneFrame(frame)));
    EXPECT_EQ(FrameConditions(d, 0, 0), std::vector{DC6F_SizeToBig});
    EXPECT_EQ(d.FrameMap(0, 0).Value(0, 0), 9);
}

TEST(DC6Decoder, LastFrameMustPointAtFileEnd) {
    RawDC6 file;
    file.FramesPerDirection = 2;
    file.Frames = {RawDC6Frame{}, RawDC6Frame{}};
    file.Frames[1].NextBlock = 12345;
    // Frame 1 is the last frame, so its NextBlock of 12345 must match the file end and is flagged;
    // frame 0 stays clean.
    auto d = Load(BuildDC6(file));
    EXPECT_TRUE(FrameConditions(d, 0, 0).empty());
    EXPECT_EQ(FrameConditions(d, 0, 1), std::vector{DC6F_MismachNextBlock});
}

TEST(DC6Decoder, LiteralRunReachingPastTheLineEndIsNotWrapped) {
    // The first run is four pixels long on a two-pixel line; its tail is dropped.
    auto d = Load(BuildDC6(OneFrame({2, 2, 0, 0, {0x04, 1, 2, 3, 4, 0x80, 0x81, 0x01, 5, 0x80}})));
    EXPECT_EQ(Bytes(d.FrameMap(0, 0).Bits()), (std::vector<uint8_t>{0, 5, 1, 2}));
}

TEST(DC6Decoder, CodedDataPastTheFileEndStopsDecoding) {
    auto bytes = BuildDC6(OneFrame({3, 1, 0, 0, {0x03, 7, 7, 7, 0x80}}));
    // Offset 24 + 4 + 28 is the length field of the only frame.
    PokeLE(bytes, 24 + 4 + 28, 0x7FFFFFFF); // length far beyond the file
    // The last 3 bytes are the terminator, so cutting 5 removes it, the 0x80 and the third 7. The
    // run of 3 meets the file end after two pixels, and the third pixel stays 0.
    bytes.resize(bytes.size() - 5);         // cut inside the literal run
    auto d = Load(bytes);
    EXPECT_EQ(Bytes(d.FrameMap(0, 0).Bits()), (std::vector<uint8_t>{7, 7, 0}));
}

TEST(DC6Decoder, HostileFrameCountsStayBounded) {
    // 256 x 256 pointers, all at one 256 x 256 frame header: 4 Gi pixels if believed.
    std::vector<uint8_t> bytes;
    // Six header fields, the last two being 256 directions and 256 frames per direction.
    for (uint32_t v : {6u, 1u, 0u, 0xEEEEEEEEu, 256u, 256u})
        PutLE(bytes, v);
    // The single frame header begins after the 24-byte header and 256 x 256 = 65536 pointers.
    uint32_t frameAt = 24 + 4 * 65536;
    for (int k = 0; k < 65536; ++k)
        PutLE(bytes, frameAt);
    // The frame header is 256 wide and 256 high, with a coded length of 4 in its last field.
    for (uint32_t v : {0u, 256u, 256u, 0u, 0u, 0u, 0u, 4u})
        PutLE(bytes, v);
    // One literal pixel of value 1 followed by two line ends.
    bytes.insert(bytes.end(), {0x01, 1, 0x80, 0x80});
    auto d = Load(bytes);
    EXPECT_TRUE(d.HeaderStatus().Has(DC6H_TooLarge));
    std::size_t pixels = 0;
    for (int dir = 0; dir < 256; ++dir)
        for (int f = 0; f < 256; ++f) {
            const ByteMap& map = d.FrameMap(dir, f);
            EXPECT_EQ(uint32_t(map.Width()), d.FrameWidth(dir, f));
            pixels += map.Bits().size();
        }
    // The pixels held across all 65536 frames stay within MaxDecodedPixels.
    EXPECT_LE(pixels, Dc6Decoder::MaxDecodedPixels);
    // Decoding starts on the bottom line, so the literal lands at x 0, y 255.
    EXPECT_EQ(d.FrameMap(0, 0).Value(0, 255), 1);
    // The frames past the budget say so, so no one takes them for frames without pixels.
    EXPECT_FALSE(d.FrameStatus(0, 0).Has(DC6F_NotDecoded));
    EXPECT_TRUE(d.FrameStatus(255, 255).Has(DC6F_NotDecoded));
}

TEST(DC6Decoder, CodedBytesWalkedStayBoundedToo) {
    // Frames of one pixel whose 1,000 codes after it change nothing: a file of many such
    // frames over the same bytes costs time, not memory.
    RawDC6 file;
    // Each of the eight 1 x 1 frames has 1000 codes: the literal 7, a line end, then 997 skips.
    file.FramesPerDirection = 8;
    std::vector<uint8_t> codes = {0x01, 7, 0x80};
    codes.resize(1000, 0x81);
    file.Frames.assign(8, RawDC6Frame(1, 1, 0, 0, codes));
    Dc6Decoder d;
    d.DecodeLimit = 1000; // pixels; the codes may be three times that
    const auto bytes = BuildDC6(file);
    d.LoadFromStream(std::span<const uint8_t>(bytes));
    for (int f = 0; f < 8; ++f) {
        SCOPED_TRACE(f);
        // Each frame walks 1000 codes, so three frames use 3000, three times the limit of 1000;
        // frames 3 to 7 are flagged NotDecoded and stay 0.
        EXPECT_EQ(d.FrameStatus(0, f).Has(DC6F_NotDecoded), f >= 3);
        EXPECT_EQ(d.FrameMap(0, f).Value(0, 0), f >= 3 ? 0 : 7);
    }
}

namespace {

// A frame that costs its writer many codes a pixel: opaque and transparent pixels in turn,
// different on every frame; a frame one pixel wide is opaque throughout, three codes a pixel
// (a literal code, its byte and the line end), the most there is.
ByteMap CostlyFrame(int width, int height, int frame) {
    ByteMap map(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Wider frames alternate by the parity of x + y + frame, so neighbouring frames
            // differ.
            const bool transparent = width > 1 && (x + y + frame) % 2;
            // Values run from 1 to 250 and are never 0, so no opaque pixel can read back as
            // transparent.
            map.SetValue(x, y, transparent ? 0 : uint8_t(1 + (x * 7 + y * 3 + frame) % 250));
        }
    return map;
}

} // namespace

TEST(DC6Decoder, EverySpriteTheWriterMakesWithinThePixelBudgetReadsBackWhole) {
    struct Case {
        const char* Name;
        int Directions, Frames, Width, Height;
    };
    // Each sprite fills the pixel budget exactly, as 256 frames of 256 x 256 fill the
    // program's.
    for (const Case& c : {Case{"256 frames of 16 x 16", 1, 256, 16, 16},
                          Case{"frames one pixel wide, three codes a pixel", 1, 256, 1, 64},
                          Case{"four directions", 4, 64, 16, 16}}) {
        SCOPED_TRACE(c.Name);
        Dc6Decoder written;
        written.InsertDirections(0, c.Directions);
        for (int f = 0; f < c.Frames; ++f)
            written.InsertFrames(CostlyFrame(c.Width, c.Height, f), f, 1);
        const auto bytes = written.SaveToStream(false);
        Dc6Decoder read;
        // The limit equals each sprite's pixel total: 1 x 256 x 16 x 16 = 65536, 1 x 256 x 1 x 64
        // = 16384 and 4 x 64 x 16 x 16 = 65536. Matching maps and masks show the writer's codes
        // stay within the code budget as well.
        read.DecodeLimit = std::size_t(c.Directions) * c.Frames * c.Width * c.Height;
        read.LoadFromStream(std::span<const uint8_t>(bytes));
        EXPECT_EQ(HeaderConditions(read), std::vector<Dc6HeaderCondition>{});
        for (int d = 0; d < c.Directions; ++d)
            for (int f = 0; f < c.Frames; ++f) {
                ASSERT_EQ(Bytes(read.FrameMap(d, f).Bits()), Bytes(written.FrameMap(d, f).Bits()))
                    << "direction " << d << " frame " << f;
                ASSERT_EQ(Bytes(read.FrameMask(d, f).Bits()),
                          Bytes(written.FrameMask(d, f).Bits()));
            }
    }
}

TEST(DC6Decoder, AbsentStreamChangesNothing) {
    auto d = Load(BuildDC6(OneFrame({1, 1, 0, 0, {0x01, 4, 0x80}})));
    // An absent stream leaves the previous decode in place.
    d.LoadFromStream(std::nullopt);
    EXPECT_EQ(d.FrameMap(0, 0).Value(0, 0), 4);
}

TEST(DC6Decoder, AccessorsClampOrRefuseOutOfRange) {
    auto d = Load(BuildDC6(OneFrame({1, 1, 0, 0, {0x01, 4, 0x80}})));
    // FrameMap clamps both indices into range, while FrameWidth, IsOpaque and FramePointer give 0
    // or false out of range, and the setters ignore bad indices. Pointer 0 is 28, the 24-byte
    // header plus the one 4-byte pointer.
    EXPECT_EQ(d.FrameMap(-3, 99).Value(0, 0), 4); // clamped into the only frame
    EXPECT_TRUE(d.FrameOutOfRange(0, 1));
    EXPECT_TRUE(d.FrameOutOfRange(-1, 0));
    EXPECT_FALSE(d.FrameOutOfRange(0, 0));
    EXPECT_EQ(d.FrameWidth(1, 0), 0u);
    EXPECT_FALSE(d.IsOpaque(0, 0, 1, 0));
    EXPECT_EQ(d.FramePointer(1), 0u);
    d.SetFramePointer(1, 77);
    d.SetFrameWidth(5, 5, 9);
    EXPECT_EQ(d.FramePointer(1), 0u);
    EXPECT_EQ(d.FramePointer(0), 28u);
    Dc6Decoder empty;
    EXPECT_EQ(empty.FrameMap(0, 0).Width(), 0);
}

// The counts are cut until direction times frames fits the 4-byte pointers after the header. With
// 11 pointers, 4 x 3 = 12 does not fit, so directions drop to 3 (9 pointers). With room for 5 and
// 2 x 20 asked, the result is 1 x 5. A zero count keeps the other count, because the product is 0
// either way.
TEST(DC6Decoder, CountsAreCappedByThePointerTableRoom) {
    struct Case {
        uint32_t directions, frames;
        std::size_t pointerRoom; // the bytes after the header, counted in pointers
        std::vector<Dc6HeaderCondition> conditions;
        uint32_t heldDirections, heldFrames;
    };
    const Case cases[] = {
        {0xFFFFFFFF, 0xFFFFFFFF, 0, {DC6H_TooManyDirections, DC6H_TooManyFrames}, 0, 0},
        {1, 2, 1, {DC6H_TooManyFrames}, 1, 1},
        {0xFFFFFFFF, 0xFFFFFFFF, 3, {DC6H_TooManyDirections, DC6H_TooManyFrames}, 1, 3},
        {4, 3, 11, {DC6H_TooManyDirections}, 3, 3},
        {2, 20, 5, {DC6H_TooManyDirections, DC6H_TooManyFrames}, 1, 5},
        {2, 3, 6, {}, 2, 3},
        {0, 7, 2, {DC6H_NoDirections}, 0, 7},
        {3, 0, 0, {DC6H_NoFrames}, 3, 0},
    };
    for (const Case& c : cases) {
        RawDC6 file;
        file.Directions = c.directions;
        file.FramesPerDirection = c.frames;
        auto bytes = BuildDC6(file);
        // Appends pointerRoom zeroed 4-byte pointers after the header.
        bytes.resize(bytes.size() + 4 * c.pointerRoom, 0);
        SCOPED_TRACE(c.pointerRoom);
        auto d = Load(bytes);
        auto found = HeaderConditions(d);
        EXPECT_EQ(found, c.conditions);
        EXPECT_EQ(d.Directions(), c.heldDirections);
        EXPECT_EQ(d.FramesPerDirection(), c.heldFrames);
        EXPECT_EQ(d.Header().Pointers.size(), std::size_t(c.heldDirections) * c.heldFrames);
    }
}
