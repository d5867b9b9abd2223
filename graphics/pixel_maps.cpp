/*
 * Sizes and fills the pixel maps: both kinds clamp negative sizes to zero and keep Slack bytes
 * past the pixels, and the bit map conversions take another map's size and contents.
 */
#include "graphics/pixel_maps.h"

#include <algorithm>

void ByteMap::SetSize(int width, int height, uint8_t fill) {
    SetSizeToOverwrite(width, height);
    std::fill_n(bits_.data(), Bits().size(), fill);
}

void ByteMap::SetSizeToOverwrite(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // A 3 by 2 map holds 6 + 32 = 38 bytes.
    bits_.resize(std::size_t(width_) * std::size_t(height_) + Slack);
}

void BooleanMap::SetSize(int width, int height) {
    SetSizeToOverwrite(width, height);
    std::fill_n(bits_.data(), ByteCount(), uint8_t(0));
}

void BooleanMap::SetSizeToOverwrite(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    bits_.resize(ByteCount() + Slack);
}

void BooleanMap::SetValue(int x, int y, bool value) {
    if (!Contains(x, y)) return;
    std::size_t i = std::size_t(y) * std::size_t(width_) + std::size_t(x);
    // At width 10, pixel (3, 1) is bit 13 of the map: byte 1, bit 5.
    uint8_t bit = uint8_t(1u << (i & 7));
    bits_[i >> 3] = value ? uint8_t(bits_[i >> 3] | bit) : uint8_t(bits_[i >> 3] & ~bit);
}

void BitsMap::Assign(const BooleanMap& source) {
    SetSizeToOverwrite(source.Width(), source.Height());
    std::ranges::copy(source.Bits(), bits_.begin());
}

void BitsMap::AssignFrom(const ByteMap& map) {
    // SetSize clears every bit, so only the non-zero bytes need setting.
    SetSize(map.Width(), map.Height());
    for (int y = 0; y < map.Height(); ++y) {
        const uint8_t* row = map.Row(y);
        for (int x = 0; x < map.Width(); ++x)
            if (row[x] != 0) SetValue(x, y, true);
    }
}
