#include "graphics/pixel_maps.h"

#include <algorithm>

void TByteMap::SetSize(int width, int height, uint8_t fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    bits_.assign(std::size_t(width_) * std::size_t(height_), fill);
}

void TBooleanMap::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    bits_.assign((std::size_t(width_) * std::size_t(height_) + 7) / 8, 0);
}

void TBooleanMap::SetValue(int x, int y, bool value) {
    if (!Contains(x, y)) return;
    std::size_t i = std::size_t(y) * std::size_t(width_) + std::size_t(x);
    uint8_t bit = uint8_t(1u << (i & 7));
    bits_[i >> 3] = value ? uint8_t(bits_[i >> 3] | bit) : uint8_t(bits_[i >> 3] & ~bit);
}

void TBitsMap::Assign(const TBooleanMap& source) {
    width_ = source.Width();
    height_ = source.Height();
    bits_ = source.Bits();
}

void TBitsMap::AssignFrom(const TByteMap& map) {
    SetSize(map.Width(), map.Height());
    for (int y = 0; y < map.Height(); ++y) {
        const uint8_t* row = map.Row(y);
        for (int x = 0; x < map.Width(); ++x)
            if (row[x] != 0) SetValue(x, y, true);
    }
}
