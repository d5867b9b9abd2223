/*
 * Tests for Dc6NotASpriteReason, which returns an empty string for anything it accepts as a DC6
 * sprite and otherwise a sentence naming the first field that rules the bytes out. The cases start
 * from a two-frame sprite built by BuildDC6 and either overwrite single 32-bit fields or cut the
 * file short. Reported offsets follow the 24-byte header (directions at 16, frames per direction
 * at 20, pointers from 24). Damaged data that still has a sprite's shape must not be rejected.
 */
#include "graphics/dc6_identity.h"

#include "dc6_test_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

std::vector<uint8_t> Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// A sprite of two frames whose fields tests then spoil.
std::vector<uint8_t> TwoFrames() {
    RawDC6 file;
    file.FramesPerDirection = 2;
    file.Frames = {RawDC6Frame(1, 1, 0, 0, {0x01, 5, 0x80}), RawDC6Frame()};
    return BuildDC6(file);
}

// Writes value little-endian over the four bytes at offset at.
std::vector<uint8_t> With(std::vector<uint8_t> bytes, std::size_t at, uint32_t value) {
    PokeLE(bytes, at, value);
    return bytes;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

} // namespace

TEST(Dc6Identity, FilesOfOtherKindsAreNoSpriteAndSayWhy) {
    const std::vector<uint8_t> sprite = TwoFrames();
    struct Case {
        const char* Name;
        std::vector<uint8_t> Bytes;
        const char* Reason;
    };
    const Case cases[] = {
        {"empty", {}, "the file has 0 bytes, fewer than a header's 24"},
        {"a short text", Text("hello\n"), "the file has 6 bytes, fewer than a header's 24"},
        {"a table", Text("Class\tinvLeft\tinvRight\tinvTop\tinvBottom\r\nAmazon\t-1\r\n"),
         "version 1935764547, where a sprite has 6"},
        {"a PNG", Text("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\1\0\0\0\1\0\10\6\0\0\0"sv),
         "version 1196314761, where a sprite has 6"},
        {"version 5", With(sprite, 0, 5), "version 5, where a sprite has 6"},
        {"257 directions", With(sprite, 16, 257), "257 directions, where a sprite has at most 256"},
        {"frames past counting", With(sprite, 20, 0xFFFFFFFF),
         "4294967295 frames per direction, where a sprite has at most 256"},
        {"pointers past the end", With(sprite, 20, 200),
         "the pointers to 200 frames end at byte 824, outside the file of 106 bytes"},
        {"a frame outside the file", With(sprite, 28, 5000),
         "direction 0 frame 1 starts at byte 5000, outside the file of 106 bytes"},
        {"a frame header cut short", Cut(sprite, 100),
         "direction 0 frame 1 starts at byte 70, outside the file of 100 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Dc6NotASpriteReason(c.Bytes), std::string("not a DC6 sprite: ") + c.Reason);
    }
}

TEST(Dc6Identity, DamagedSpritesAreStillSprites) {
    const std::vector<uint8_t> sprite = TwoFrames();
    RawDC6 none;
    none.Directions = none.FramesPerDirection = 0;
    // The accepted cases: the termination word at byte 12 set to 0, a sprite with no frames, a
    // file missing its last 4 bytes, and frame 0's width field (byte 36) set to 999. None of these
    // is a reason to reject the file.
    for (const auto& bytes : {sprite, With(sprite, 12, 0), BuildDC6(none),
                              Cut(sprite, sprite.size() - 4), With(sprite, 24 + 8 + 4, 999)}) {
        EXPECT_EQ(Dc6NotASpriteReason(bytes), "");
    }
}
