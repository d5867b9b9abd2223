/*
 * Decodes a picture with Qt into a Bitmap32. The header's size is checked against MaxSide before
 * any pixels are decoded, then the image is converted to ARGB32 and copied row by row.
 */
#include "app/picture_decoder.h"

#include "graphics/bitmap32.h"

#include <QImage>
#include <QImageReader>
#include <cstring>

namespace {

// Far beyond any screen picture; larger headers are refused before decoding.
constexpr int MaxSide = 8192;

} // namespace

bool DecodePictureFile(const std::string& path, Bitmap32& pixels) {
    QImageReader reader(QString::fromStdString(path));
    const QSize size = reader.size();
    // An invalid size means the header could not be read.
    if (!size.isValid() || size.width() > MaxSide || size.height() > MaxSide) return false;
    QImage image = reader.read();
    if (image.isNull()) return false;
    image = image.convertToFormat(QImage::Format_ARGB32);
    pixels.SetSize(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels.Line(y), image.constScanLine(y), std::size_t(image.width()) * 4);
    return true;
}
