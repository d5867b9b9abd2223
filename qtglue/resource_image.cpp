#include "qtglue/resource_image.h"
#include "qtglue/bitmap_image.h"

#include "engine/preview/bmp_reader.h"
#include "engine/settings/resources.h"

QImage ResourceImage(std::string_view fileLikeName) {
    auto bytes = FindResource(fileLikeName);
    if (!bytes) return {};
    // Our BMPs are of the plain kind the engine's reader decodes many times faster than
    // Qt's: the splash window opens sooner.
    Bitmap32 pixels;
    if (ReadBmp(*bytes, pixels)) return ImageViewOfBitmap(pixels).copy();
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()), int(bytes->size()));
}
