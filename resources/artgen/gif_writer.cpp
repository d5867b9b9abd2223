/*
 * Builds a GIF89a image in memory from a Canvas of palette indices. EncodeGif writes the header,
 * screen size, the 256-colour palette, a transparency extension and an image descriptor. Compress
 * then turns the pixel indices into LZW codes, which BitPacker writes least significant bit first.
 * EncodeGif splits that byte stream into length-prefixed sub-blocks and closes the file.
 */
#include "resources/artgen/gif_writer.h"

#include "resources/artgen/palette.h"

namespace {

constexpr int kMinCodeSize = 8;
// Codes 0 to 255 are the pixel bytes themselves, so the clear code is 256 and the end code 257;
// 12-bit codes allow at most 4096 of them.
constexpr int kClear = 1 << kMinCodeSize, kEnd = kClear + 1, kMaxCodes = 4096;

void PutWord(std::vector<uint8_t>& out, int value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

// Packs variable-width codes least significant bit first.
class BitPacker {
public:
    // Up to seven pending bits sit in buffer_; the code is shifted above them, and every complete
    // byte is flushed, so a 12-bit code never overflows the 32 bits.
    void Put(int code, int width) {
        buffer_ |= uint32_t(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            bytes_.push_back(uint8_t(buffer_));
            buffer_ >>= 8;
            count_ -= 8;
        }
    }
    std::vector<uint8_t> Finish() {
        if (count_ > 0) bytes_.push_back(uint8_t(buffer_));
        return std::move(bytes_);
    }

private:
    uint32_t buffer_ = 0;
    int count_ = 0;
    std::vector<uint8_t> bytes_;
};

// LZW with a full table lookup: next code for (prefix code, byte), 0 when absent.
std::vector<uint8_t> Compress(const std::vector<uint8_t>& pixels) {
    // 4096 prefixes times 256 bytes is 1,048,576 entries; zero can mark an absent entry because
    // assigned codes start at 258.
    std::vector<uint16_t> table(std::size_t(kMaxCodes) * 256, 0);
    BitPacker bits;
    int width = kMinCodeSize + 1, next = kEnd + 1;
    bits.Put(kClear, width);
    // An empty picture leaves prefix at -1, so only the clear and end codes are written.
    int prefix = pixels.empty() ? -1 : pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        uint8_t byte = pixels[i];
        uint16_t& entry = table[std::size_t(prefix) * 256 + byte];
        if (entry) {
            prefix = entry;
            continue;
        }
        bits.Put(prefix, width);
        if (next < kMaxCodes) {
            entry = uint16_t(next);
            // When the code just assigned equals 1 << width, later codes are one bit wider; for
            // example, assigning 512 at width 9 switches to 10 bits, up to a limit of 12.
            if (next == (1 << width) && width < 12) ++width;
            ++next;
        }
        // The clear code goes out at the current width before the width drops back to 9.
        if (next == kMaxCodes) {
            // A full table starts over rather than coding with stale strings.
            bits.Put(kClear, width);
            std::fill(table.begin(), table.end(), 0);
            width = kMinCodeSize + 1;
            next = kEnd + 1;
        }
        prefix = byte;
    }
    if (prefix >= 0) bits.Put(prefix, width);
    bits.Put(kEnd, width);
    return bits.Finish();
}

} // namespace

std::vector<uint8_t> EncodeGif(const Canvas& picture) {
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    PutWord(out, picture.Width());
    PutWord(out, picture.Height());
    out.push_back(0xF7); // global colour table of 256 entries, 8 bits per primary
    out.push_back(0);    // background index
    out.push_back(0);
    // The palette must hold exactly 256 colours to match the size announced in the flags byte.
    for (const Rgb& c : PaletteColors())
        out.insert(out.end(), {c.R, c.G, c.B});
    // Graphic control extension: index 0 is transparent.
    out.insert(out.end(), {0x21, 0xF9, 4, 0x01, 0, 0, 0, 0});
    // Image descriptor: one image at (0, 0) covering the whole screen.
    out.push_back(0x2C);
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, picture.Width());
    PutWord(out, picture.Height());
    out.push_back(0); // no local table, not interlaced
    out.push_back(kMinCodeSize);
    std::vector<uint8_t> data = Compress(picture.Pixels());
    // Data goes out in sub-blocks of at most 255 bytes, each preceded by its length; 600 bytes
    // become 255, 255 and 90.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        std::size_t n = std::min<std::size_t>(255, data.size() - at);
        out.push_back(uint8_t(n));
        out.insert(out.end(), data.begin() + long(at), data.begin() + long(at + n));
    }
    out.push_back(0);    // block terminator
    out.push_back(0x3B); // trailer
    return out;
}
