#pragma once

#include <cstdint>
#include <unordered_map>

#include "graphics/bitmap32.h"
#include "graphics/nearest_color.h"
#include "graphics/palette.h"

// Leaves only the red, green and blue bytes of every pixel, a pixel of alpha 0 becoming 0:
// black is 0 and thus transparent, as in every picture the editors import.
void DropAlpha(Bitmap32& picture);

// Matches colours to the palette within an import palette mode, remembering every colour it
// has matched: a border picture holds a few hundred colours over half a million pixels.
class ColorMatcher {
public:
    ColorMatcher(const Palette& palette, PaletteMode mode);

    // The nearest palette index to color's red, green and blue.
    uint8_t Index(uint32_t color);
    // The palette colour of Index(color).
    uint32_t Color(uint32_t color) { return palette_[Index(color)]; }

private:
    Palette palette_;
    NearestColorSearch search_;
    std::unordered_map<uint32_t, uint8_t> known_;
    // Neighbouring pixels mostly share their colour: the last answer is checked first.
    uint32_t lastColor_ = 0xFFFFFFFFu;
    uint8_t lastIndex_ = 0;
};
