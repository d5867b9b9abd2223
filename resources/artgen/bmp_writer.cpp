/*
 * Turns a palette canvas into 24-bit colour and writes it as an uncompressed Windows BMP. The
 * output is a 14-byte file header and a 40-byte info header, 54 bytes in all, followed by rows
 * from bottom to top. Each row is stored in blue, green, red order and padded to a multiple of
 * four bytes.
 */
#include "resources/artgen/rgb_image.h"

namespace {

// Writes value least significant byte first.
void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

} // namespace

RgbImage ToRgb(const Canvas& canvas, Rgb transparentColor) {
    RgbImage image(canvas.Width(), canvas.Height());
    const auto& colors = PaletteColors();
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            uint8_t index = canvas.Get(x, y);
            // Index 0 becomes transparentColor instead of its palette entry.
            image.At(x, y) = index ? colors[index] : transparentColor;
        }
    return image;
}

std::vector<uint8_t> EncodeBmp(const RgbImage& image) {
    // A width of 5 gives 15 bytes, rounded up to 16.
    const uint32_t rowBytes = (uint32_t(image.Width) * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * uint32_t(image.Height);
    std::vector<uint8_t> out;
    out.reserve(54 + dataBytes);
    out.push_back('B');
    out.push_back('M');
    PutLE(out, 54 + dataBytes, 4);
    PutLE(out, 0, 4);
    PutLE(out, 54, 4);
    PutLE(out, 40, 4); // BITMAPINFOHEADER
    PutLE(out, uint32_t(image.Width), 4);
    PutLE(out, uint32_t(image.Height), 4); // positive: bottom line first
    PutLE(out, 1, 2);
    PutLE(out, 24, 2);
    PutLE(out, 0, 4); // no compression
    PutLE(out, dataBytes, 4);
    PutLE(out, 2835, 4); // 72 dots per inch
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    for (int y = image.Height - 1; y >= 0; --y) {
        for (int x = 0; x < image.Width; ++x) {
            const Rgb& c = image.At(x, y);
            out.push_back(c.B);
            out.push_back(c.G);
            out.push_back(c.R);
        }
        for (uint32_t pad = uint32_t(image.Width) * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}
