#include "graphics/bitmap32.h"

#include <algorithm>

void Bitmap32::SetSize(int width, int height, uint32_t fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(std::size_t(width_) * std::size_t(height_), fill);
}

void Bitmap32::Clear(uint32_t color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}
