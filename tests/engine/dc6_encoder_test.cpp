/*
 * Tests for the DC6 sprite encoder and file writer, run against an in-memory Dc6Decoder. Helpers
 * build frames from flat pixel lists and put them into a single direction. Most tests encode one
 * pixel line and compare the exact run codes. Others save a sprite with SaveToStream, change
 * chosen bytes, and load it back to check that header fields, pixel maps, masks and the comment
 * survive the round trip. The last groups cover the insert limits and the comment text helpers.
 */
#include "graphics/dc6_decoder.h"

#include "map_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>

namespace {

// Fills the map row by row, so values must hold width * height entries, with entry y * width + x
// at (x, y).
ByteMap MapOf(int width, int height, std::vector<uint8_t> values) {
    ByteMap map(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            map.SetValue(x, y, values[std::size_t(y * width + x)]);
    return map;
}

// A decoder with one direction holding the given frames.
Dc6Decoder Built(const std::vector<ByteMap>& frames) {
    Dc6Decoder d;
    d.InsertDirections(0, 1);
    for (std::size_t i = 0; i < frames.size(); ++i)
        d.InsertFrames(frames[i], int32_t(i), 1);
    return d;
}

// Only the bottom row (height - 1) is set. The tests show that this row is encoded first, so the
// returned bytes begin with its codes.
std::vector<uint8_t> CodedLine(std::vector<uint8_t> line, uint32_t height = 1) {
    ByteMap map(int(line.size()), int(height));
    for (std::size_t x = 0; x < line.size(); ++x)
        map.SetValue(int(x), int(height) - 1, line[x]);
    auto coded = Built({map}).EncodeFrame(0, 0, false);
    // The tests only compare line codes, so the three bytes that end each encoded frame are
    // removed.
    coded.resize(coded.size() - 3); // the terminator
    return coded;
}

} // namespace

// 300 bytes split as 127 + 127 + 46: a 0x7F count before each of the first two runs and 0x2E (46)
// before the last. That gives 3 count bytes, 300 pixels and the 0x80 end-of-line, 304 in all.
TEST(DC6Encoder, SplitsLongLiteralRunsAt127) {
    auto coded = CodedLine(std::vector<uint8_t>(300, 9));
    ASSERT_EQ(coded.size(), 3u + 300u + 1u);
    EXPECT_EQ(coded[0], 0x7F);
    EXPECT_EQ(coded[128], 0x7F);
    EXPECT_EQ(coded[256], 0x2E);
    EXPECT_EQ(coded.back(), 0x80);
}

// 200 transparent pixels become 0xFF (127) and 0xC9 (0x80 | 73), since 127 + 73 = 200. The opaque
// 5 follows as a one-byte literal and the line ends with 0x80.
TEST(DC6Encoder, SplitsLongTransparentRunsAt127) {
    std::vector<uint8_t> line(201, 0);
    line.back() = 5;
    EXPECT_EQ(CodedLine(line), (std::vector<uint8_t>{0xFF, 0xC9, 0x01, 0x05, 0x80}));
}

TEST(DC6Encoder, TrailingTransparentRunIsWrittenOnlyBelowTheHeight) {
    // Bottom line 5 0 0, the lines above empty: code 0x82 is written when 130 < height.
    auto tall = CodedLine({5, 0, 0}, 200);
    EXPECT_EQ(std::vector<uint8_t>(tall.begin(), tall.begin() + 4),
              (std::vector<uint8_t>{0x01, 0x05, 0x82, 0x80}));
    // With a height of 1 the trailing run of two transparent pixels is dropped and only the
    // literal and the end-of-line remain.
    EXPECT_EQ(CodedLine({5, 0, 0}, 1), (std::vector<uint8_t>{0x01, 0x05, 0x80}));
}

TEST(DC6Encoder, ByMaskKeepsIndexZeroPixelsOpaque) {
    // Encoded by value, the leading 0 is a one-pixel transparent run (0x81) and the 3 is a
    // one-byte literal.
    Dc6Decoder d = Built({MapOf(2, 1, {0, 3})});
    // By value index 0 is transparent; a loaded mask can mark it opaque.
    EXPECT_EQ(d.EncodeFrame(0, 0, false),
              (std::vector<uint8_t>{0x81, 0x01, 3, 0x80, 0xCD, 0xCD, 0xCD}));
    // The saved frame's run codes start after the 88 bytes before the pointer table, one 4-byte
    // pointer and the 32-byte frame header. The replacement is the same 4 bytes long, so the
    // stored length stays valid.
    auto bytes = d.SaveToStream(false);
    // The same frame coded as one literal run that includes index 0.
    const std::size_t codedAt = 88 + 4 + 32;
    const uint8_t literal[] = {0x02, 0, 3, 0x80};
    std::copy(std::begin(literal), std::end(literal), bytes.begin() + codedAt);
    Dc6Decoder loaded;
    loaded.LoadFromStream(std::span<const uint8_t>(bytes));
    // With true the encoder follows the mask loaded from the file, so the opaque index 0 stays
    // inside the literal run. With false it goes back to judging by pixel value.
    EXPECT_EQ(loaded.EncodeFrame(0, 0, true),
              (std::vector<uint8_t>{0x02, 0, 3, 0x80, 0xCD, 0xCD, 0xCD}));
    EXPECT_EQ(loaded.EncodeFrame(0, 0, false),
              (std::vector<uint8_t>{0x81, 0x01, 3, 0x80, 0xCD, 0xCD, 0xCD}));
}

TEST(DC6Encoder, SavedFileReadsBackWithCommentAndSameFrames) {
    std::vector<ByteMap> frames = {MapOf(3, 2, {1, 0, 2, 0, 0, 7}), MapOf(1, 1, {4}),
                                   MapOf(4, 1, {0, 0, 0, 0})};
    Dc6Decoder d = Built(frames);
    // Both directions must have three frames, so the new direction holds 3 frames and the sprite
    // has 2 * 3 = 6 in all, hence n = 6.
    d.InsertDirections(1, 1); // a second direction of 1 x 1 frames
    // A negative offset is included to check that signed header fields come back unchanged.
    d.FrameHeader(0, 1)->OffsetX = -12;
    d.FrameHeader(0, 1)->OffsetY = 40;
    d.SetComment("Border by Ornivale");
    auto bytes = d.SaveToStream(true);
    uint32_t n = 6;
    // The first frame starts right after the 4-byte pointers of all six frames.
    EXPECT_EQ(d.FramePointer(0), 88 + 4 * n);

    Dc6Decoder back;
    back.LoadFromStream(std::span<const uint8_t>(bytes));
    EXPECT_TRUE(back.HeaderStatus().Empty());
    EXPECT_EQ(back.Comment(), "Border by Ornivale");
    ASSERT_EQ(back.Directions(), 2u);
    ASSERT_EQ(back.FramesPerDirection(), 3u);
    for (int dir = 0; dir < 2; ++dir)
        for (int f = 0; f < 3; ++f) {
            // Labels a failure with one number, for example 12 for direction 1 frame 2.
            SCOPED_TRACE(dir * 10 + f);
            EXPECT_TRUE(back.FrameStatus(dir, f).Empty());
            EXPECT_EQ(Bytes(back.FrameMap(dir, f).Bits()), Bytes(d.FrameMap(dir, f).Bits()));
            EXPECT_EQ(Bytes(back.FrameMask(dir, f).Bits()), Bytes(d.FrameMask(dir, f).Bits()));
            const auto* a = d.FrameHeader(dir, f);
            const auto* b = back.FrameHeader(dir, f);
            EXPECT_EQ(
                std::tie(a->Width, a->Height, a->OffsetX, a->OffsetY, a->NextBlock, a->Length),
                std::tie(b->Width, b->Height, b->OffsetX, b->OffsetY, b->NextBlock, b->Length));
        }
    // The last frame's next-block field points at the end of the file.
    EXPECT_EQ(back.FrameHeader(1, 2)->NextBlock, bytes.size());
}

TEST(DC6Encoder, FileWithoutCommentBlockHasEmptyComment) {
    Dc6Decoder d = Built({MapOf(1, 1, {4})});
    d.SetComment("x");
    auto bytes = d.SaveToStream(false);
    // Drop the comment block and move the frame pointer and next block down by 64.
    bytes.erase(bytes.begin() + 28, bytes.begin() + 28 + 64);
    // The pointer at byte 24 now points at the frame, which moved to 28.
    bytes[24] = 28;
    // Next-block sits 24 bytes into the frame header. Only its low byte is written, which is
    // enough because this file is shorter than 256 bytes.
    bytes[28 + 24] = uint8_t(bytes.size());
    Dc6Decoder back;
    back.LoadFromStream(std::span<const uint8_t>(bytes));
    EXPECT_EQ(back.Comment(), "");
    EXPECT_TRUE(back.FrameStatus(0, 0).Empty());
    EXPECT_EQ(back.FrameMap(0, 0).Value(0, 0), 4);
}

TEST(DC6Encoder, SaveToFileWritesAndReportsFailure) {
    auto dir = std::filesystem::temp_directory_path() / "ornivale_dc6_save";
    std::filesystem::create_directories(dir);
    Dc6Decoder d = Built({MapOf(2, 1, {1, 2})});
    std::string path = (dir / "out.dc6").string();
    d.SaveToFile(path, false);
    Dc6Decoder back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(Bytes(back.FrameMap(0, 0).Bits()), (std::vector<uint8_t>{1, 2}));
    // Saving into a folder that does not exist throws rather than failing silently.
    EXPECT_THROW(d.SaveToFile((dir / "missing" / "out.dc6").string(), false), std::runtime_error);
    std::filesystem::remove_all(dir);
}

TEST(DC6Encoder, InsertFramesRespectsPositionAndLimit) {
    Dc6Decoder d;
    // InsertDirections returns how many it added. Position 1 is beyond the zero directions, so
    // nothing is added.
    EXPECT_EQ(d.InsertDirections(1, 1), 0); // at beyond the directions
    // The request for 300 is capped at 256 directions, and the next call can add none.
    EXPECT_EQ(d.InsertDirections(0, 300), 256);
    EXPECT_EQ(d.InsertDirections(0, 1), 0);
    ByteMap map = MapOf(2, 1, {0, 6});
    // Position 1 is past the zero frames, so 0 are inserted.
    EXPECT_EQ(d.InsertFrames(map, 1, 1), 0); // at greater than the frame count
    EXPECT_EQ(d.InsertFrames(map, 0, 250), 250);
    // Only 6 of the 10 fit under the 256-frame limit. Inserting at 0 puts the 1 x 1 frames at 0..5
    // and pushes the 2 x 1 frames to 6..255.
    EXPECT_EQ(d.InsertFrames(MapOf(1, 1, {3}), 0, 10), 6);
    EXPECT_EQ(d.FramesPerDirection(), 256u);
    EXPECT_EQ(d.FrameMap(255, 0).Value(0, 0), 3);
    EXPECT_EQ(d.FrameMap(255, 6).Value(1, 0), 6);
    // The index-0 pixel of frame 6 counts as transparent and its 6 as opaque.
    EXPECT_FALSE(d.IsOpaque(255, 6, 0, 0));
    EXPECT_TRUE(d.IsOpaque(255, 6, 1, 0));
    EXPECT_EQ(d.FrameLength(3, 6), 1u);
}

TEST(DC6Encoder, InsertedDirectionsHoldOnePixelFrames) {
    Dc6Decoder d;
    d.InsertDirections(0, 1);
    d.InsertFrames(MapOf(2, 2, {1, 2, 3, 4}), 0, 2);
    // The new direction goes in front, so the original frames move to direction 1 and direction 0
    // gets 1 x 1 frames holding index 0.
    EXPECT_EQ(d.InsertDirections(0, 1), 1);
    EXPECT_EQ(d.FrameWidth(0, 1), 1u);
    EXPECT_EQ(Bytes(d.FrameMap(0, 1).Bits()), (std::vector<uint8_t>{0}));
    EXPECT_EQ(Bytes(d.FrameMap(1, 1).Bits()), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(DC6Comment, TextStepsRoundTrip) {
    // Three bytes encode to four characters and two bytes to three.
    EXPECT_EQ(Dc6Decoder::EncodeText64("abc"), "hJ2Y");
    EXPECT_EQ(Dc6Decoder::EncodeText64("ab"), "hJG");
    EXPECT_EQ(Dc6Decoder::DecodeText64("hJ2Y"), "abc");
    EXPECT_EQ(Dc6Decoder::DecodeText64("hJG"), "ab");
    // A single trailing character carries too few bits for a byte, so decoding ignores it.
    EXPECT_EQ(Dc6Decoder::DecodeText64("hJ2Yx"), "abc"); // a lone last character gives nothing
    // Includes a byte above 0x7F and a control byte so that scrambling is tested on every byte
    // value class.
    std::string text = "Screen border \xE9\x01";
    std::string scrambled = Dc6Decoder::ScrambleText(text);
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(Dc6Decoder::UnscrambleText(scrambled), text);
}
