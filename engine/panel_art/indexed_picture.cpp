/*
 * Holds palette indices as int16_t so that Transparent (-1) fits beside 0..255, and turns a
 * picture into 32-bit colours through a palette.
 */
#include "engine/panel_art/indexed_picture.h"

IndexedPicture::IndexedPicture(int width, int height)
    : width_(width), height_(height),
      pixels_(std::size_t(width) * std::size_t(height), int16_t(Transparent)) {}

Bitmap32 ColorsOf(const IndexedPicture& picture, const Palette& palette) {
    Bitmap32 colors(picture.Width(), picture.Height(), 0);
    for (int y = 0; y < picture.Height(); ++y) {
        uint32_t* line = colors.Line(y);
        for (int x = 0; x < picture.Width(); ++x)
            if (const int index = picture.At(x, y); index != IndexedPicture::Transparent)
                line[x] = palette[std::size_t(index)] | 0xFF000000u;
    }
    return colors;
}
