/*
 * Encodes a Canvas of palette indices as a PNG file. EncodePng writes the signature and then five
 * chunks in order: the header, the palette, one transparency entry, the image data and the end
 * marker. The image data is the canvas lines each prefixed by a filter byte, wrapped as a zlib
 * stream of stored deflate blocks ending with its Adler-32. PutChunk adds to every chunk its
 * big-endian length and a CRC-32 over its type and data.
 */
#include "resources/artgen/png_writer.h"

#include "resources/artgen/palette.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Table-driven CRC-32 with the reflected polynomial 0xEDB88320; the table is built on the first
// call. Inverting before and after lets a returned value be passed back as crc to continue over
// more bytes.
uint32_t Crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Both sums are reduced modulo 65521 after every byte, so neither can overflow.
uint32_t Adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// PNG stores its integers most significant byte first.
void PutBE32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

// The length counts the data only; the CRC covers the type and data, from start to the current
// end.
void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutBE32(out, uint32_t(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBE32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
    // 0x78 declares deflate with a 32 KB window; 0x7801 is a multiple of 31 as the header check
    // requires.
    std::vector<uint8_t> out = {0x78, 0x01};
    std::size_t offset = 0;
    // A do-while emits one final empty block when raw is empty, so the stream stays well formed.
    do {
        // A stored block holds at most 65535 bytes.
        const std::size_t length = std::min<std::size_t>(raw.size() - offset, 65535);
        const bool last = offset + length == raw.size();
        // One byte holds the final-block bit and block type 00 (stored); the rest of the byte is
        // padding, so the length follows byte-aligned.
        out.push_back(last ? 1 : 0);
        // LEN little-endian, then NLEN, its one's complement.
        out.push_back(uint8_t(length));
        out.push_back(uint8_t(length >> 8));
        out.push_back(uint8_t(~length));
        out.push_back(uint8_t(~length >> 8));
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(offset),
                   raw.begin() + std::ptrdiff_t(offset + length));
        offset += length;
    } while (offset < raw.size());
    PutBE32(out, Adler32(raw));
    return out;
}

std::vector<uint8_t> Header(const Canvas& picture) {
    std::vector<uint8_t> header;
    PutBE32(header, uint32_t(picture.Width()));
    PutBE32(header, uint32_t(picture.Height()));
    // Bit depth 8 and colour type 3 (indexed), then compression, filter and interlace methods 0.
    header.insert(header.end(), {8, 3, 0, 0, 0}); // 8-bit palette indices, no interlace
    return header;
}

// RGB order as PNG's palette chunk expects.
std::vector<uint8_t> PaletteChunk() {
    std::vector<uint8_t> colors;
    for (const Rgb& c : PaletteColors())
        colors.insert(colors.end(), {c.R, c.G, c.B});
    return colors;
}

// Each line starts with filter type 0 (none).
std::vector<uint8_t> Scanlines(const Canvas& picture) {
    std::vector<uint8_t> raw;
    // Each line takes one filter byte plus Width index bytes.
    raw.reserve(std::size_t(picture.Width() + 1) * picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        raw.push_back(0);
        // Pixels are read row-major, Width bytes per line.
        const auto line = picture.Pixels().begin() + std::ptrdiff_t(y) * picture.Width();
        raw.insert(raw.end(), line, line + picture.Width());
    }
    return raw;
}

} // namespace

std::vector<uint8_t> EncodePng(const Canvas& picture) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(out, "IHDR", Header(picture));
    PutChunk(out, "PLTE", PaletteChunk());
    PutChunk(out, "tRNS", {0}); // index 0 fully transparent, every other index opaque
    PutChunk(out, "IDAT", StoredZlib(Scanlines(picture)));
    PutChunk(out, "IEND", {});
    return out;
}
