/*
 * Decodes uncompressed 24- and 32-bit BMP data into opaque 32-bit pixels, and scales bitmaps by
 * nearest neighbour. ReadBmp checks the header and that the data holds every row before it writes
 * anything. It then hands each padded row to ReadLine, and flips bottom-up files by filling the
 * destination lines in reverse.
 */
#include "engine/preview/bmp_reader.h"

#include <cstdlib>
#include <cstring>

namespace {

// Caps each side, which keeps the stride and the row count small.
constexpr int MaxSide = 16384;

uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

// memcpy reads a possibly unaligned word without breaking aliasing rules. The result is in the
// host's byte order.
uint32_t Load32(const uint8_t* from) {
    uint32_t value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

// One line of blue, green, red (and a fourth byte when pixelBytes is 4), made opaque,
// reading no byte past the line's pixels: a 3-byte line's last pixel may end the file.
void ReadLine(const uint8_t* src, std::size_t pixelBytes, uint32_t* dst, int width) {
    int x = 0;
    if (pixelBytes == 4) {
        for (; x < width; ++x, src += 4)
            dst[x] = 0xFF000000u | Load32(src);
        return;
    }
    // Four pixels from three words.
    for (; x + 4 <= width; x += 4, src += 12) {
        const uint32_t a = Load32(src), b = Load32(src + 4), c = Load32(src + 8);
        dst[x] = 0xFF000000u | a;
        // With the twelve bytes B0 G0 R0 B1 G1 R1 B2 G2 R2 B3 G3 R3, a holds pixel 0 with B1 on
        // top, and a >> 24 | b << 8 gives B1 G1 R1 with B2 on top. The OR replaces every such
        // stray top byte with alpha.
        dst[x + 1] = 0xFF000000u | a >> 24 | b << 8;
        dst[x + 2] = 0xFF000000u | b >> 16 | c << 16;
        dst[x + 3] = 0xFF000000u | c >> 8;
    }
    // The remaining pixels are read byte by byte, so no four-byte load runs past the last pixel.
    for (; x < width; ++x, src += 3)
        dst[x] = 0xFF000000u | uint32_t(src[2]) << 16 | uint32_t(src[1]) << 8 | src[0];
}

} // namespace

bool ReadBmp(std::span<const uint8_t> bytes, Bitmap32& pixels) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    uint32_t dataOffset = U32(bytes, 10);
    int32_t width = int32_t(U32(bytes, 18));
    int32_t height = int32_t(U32(bytes, 22));
    uint16_t bits = U16(bytes, 28);
    uint32_t compression = U32(bytes, 30);
    bool topDown = height < 0;
    int64_t rows = std::llabs(int64_t(height));
    // The height is widened before abs, so INT32_MIN cannot overflow.
    if (width <= 0 || rows == 0 || width > MaxSide || rows > MaxSide) return false;
    if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3)) return false;
    size_t pixelBytes = bits / 8;
    // Rows are padded to a multiple of four bytes: a 3-pixel 24-bit row of 9 bytes takes 12.
    size_t stride = (size_t(width) * pixelBytes + 3) & ~size_t(3);
    // The offset is checked first so the subtraction cannot wrap, and dividing by the stride
    // avoids overflowing rows times stride.
    if (dataOffset > bytes.size() || (bytes.size() - dataOffset) / stride < size_t(rows))
        return false;
    // Reached only after every check, so refused data leaves pixels unchanged.
    pixels.SetSizeToOverwrite(width, int(rows));
    for (int y = 0; y < int(rows); ++y)
        ReadLine(bytes.data() + dataOffset + size_t(y) * stride, pixelBytes,
                 pixels.Line(topDown ? y : int(rows) - 1 - y), width);
    return true;
}

void ScaleNearest(const Bitmap32& source, Bitmap32& destination) {
    if (source.Empty() || destination.Empty()) return;
    int dw = destination.Width();
    int dh = destination.Height();
    for (int y = 0; y < dh; ++y) {
        // Each destination index maps back to floor(i * source / destination) in 64 bits. For
        // example, 3 columns scaled to 6 read columns 0, 0, 1, 1, 2, 2.
        const uint32_t* src = source.Line(int(int64_t(y) * source.Height() / dh));
        uint32_t* dst = destination.Line(y);
        for (int x = 0; x < dw; ++x)
            dst[x] = src[int64_t(x) * source.Width() / dw];
    }
}
