/*
 * Converts between Bitmap32 and ARGB32 QImage, either by copying row by row or by wrapping the
 * bitmap's memory so that both share the same pixels. A bitmap row is taken as width times four
 * bytes.
 */
#include "qtglue/bitmap_image.h"

#include <cstring>

namespace {

std::size_t LineBytes(int width) {
    return std::size_t(width) * sizeof(uint32_t);
}

} // namespace

QImage ImageOfBitmap(const Bitmap32& pixels) {
    QImage image(pixels.Width(), pixels.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < pixels.Height(); ++y)
        std::memcpy(image.scanLine(y), pixels.Line(y), LineBytes(pixels.Width()));
    return image;
}

// The key colour becomes fully transparent zero and every other pixel is forced opaque; e.g.
// 0x00123456 becomes 0xFF123456.
QImage KeyedImageOfBitmap(const Bitmap32& pixels, uint32_t key) {
    QImage image(pixels.Width(), pixels.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < pixels.Height(); ++y) {
        const uint32_t* from = pixels.Line(y);
        auto* to = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < pixels.Width(); ++x)
            to[x] = from[x] == key ? 0u : from[x] | 0xFF000000u;
    }
    return image;
}

// No copy is made: the image reads the bitmap's buffer, which must stay alive and unmoved while
// the image is used.
QImage ImageViewOfBitmap(const Bitmap32& pixels, QImage::Format format) {
    return QImage(reinterpret_cast<const uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                  qsizetype(LineBytes(pixels.Width())), format);
}

// Painting on the returned image writes straight into pixels.
QImage PaintableImageOfBitmap(Bitmap32& pixels) {
    return QImage(reinterpret_cast<uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                  qsizetype(LineBytes(pixels.Width())), QImage::Format_ARGB32);
}

void BitmapOfImage(const QImage& image, Bitmap32& pixels) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    pixels.SetSizeToOverwrite(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(pixels.Line(y), argb.constScanLine(y), LineBytes(argb.width()));
}
