/*
 * Converts between Qt ARGB pictures and sprite frames in both directions. A frame is painted
 * through the palette wherever its mask bit is set. A picture's opaque pixels are mapped back to
 * their nearest palette index.
 */
#include "qtglue/sprite_frame_image.h"

#include "graphics/nearest_color.h"

QImage Dc6FramePicture(const Dc6Decoder& sprite, int d, int f, const Palette& palette) {
    const ByteMap& map = sprite.FrameMap(d, f);
    const BitsMap& mask = sprite.FrameMask(d, f);
    QImage image(map.Width(), map.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < map.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < map.Width(); ++x)
            line[x] = mask.Value(x, y) ? (palette[map.Row(y)[x]] | 0xFF000000u) : 0u;
    }
    return image;
}

ByteMap FrameMapOfPicture(const QImage& picture, const Palette& palette, int limit) {
    // Converting first lets each row be read as 32-bit QRgb values, whatever format the picture
    // arrived in.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    ByteMap map(image.width(), image.height());
    NearestColorSearch search(palette, limit);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Pixels with alpha below 128 are not written, so they keep the value the new ByteMap
        // starts with.
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 128) map.Row(y)[x] = search.Index(line[x]);
    }
    return map;
}
