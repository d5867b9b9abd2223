#include "engine/border/border_colors.h"

void DropAlpha(Bitmap32& picture) {
    uint32_t* pixel = picture.Bits();
    const std::size_t count = std::size_t(picture.Width()) * std::size_t(picture.Height());
    for (std::size_t i = 0; i < count; ++i)
        pixel[i] = (pixel[i] >> 24) == 0 ? 0 : pixel[i] & 0x00FFFFFFu;
}

ColorMatcher::ColorMatcher(const Palette& palette, PaletteMode mode)
    : palette_(palette), search_(palette, PaletteModeLimit(mode)) {}

uint8_t ColorMatcher::Index(uint32_t color) {
    const uint32_t rgb = color & 0x00FFFFFFu;
    if (rgb == lastColor_) return lastIndex_;
    auto [entry, added] = known_.try_emplace(rgb, uint8_t(0));
    if (added) entry->second = search_.Index(rgb);
    lastColor_ = rgb;
    lastIndex_ = entry->second;
    return lastIndex_;
}
