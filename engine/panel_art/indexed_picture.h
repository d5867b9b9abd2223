#pragma once

#include <cstdint>
#include <vector>

#include "graphics/bitmap32.h"
#include "graphics/palette.h"

// A picture of palette indices in which any pixel may be transparent: panel art as the game
// paints it, whatever colours it is shown in.
class IndexedPicture {
public:
    static constexpr int Transparent = -1;

    IndexedPicture() = default;
    // Every pixel transparent.
    IndexedPicture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The pixel's index; Transparent where nothing paints and outside the picture.
    int At(int x, int y) const {
        return Contains(x, y) ? pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]
                              : Transparent;
    }
    // An index 0..255 or Transparent; outside the picture nothing happens.
    void Set(int x, int y, int value) {
        if (Contains(x, y))
            pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = int16_t(value);
    }

    bool operator==(const IndexedPicture&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<int16_t> pixels_;
};

// The picture in colours: each index its palette colour with alpha 255, transparent pixels 0.
Bitmap32 ColorsOf(const IndexedPicture& picture, const Palette& palette);
