#pragma once

#include <cstdint>
#include <vector>

#include "graphics/bitmap32.h"
#include "graphics/nearest_color.h"
#include "graphics/palette.h"

// Leaves only the red, green and blue bytes of every pixel, a pixel of alpha 0 becoming 0:
// black is 0 and thus transparent, as in every picture the editors import.
void DropAlpha(Bitmap32& picture);

// Matches colours to the palette within an import palette mode, remembering recent answers:
// a border picture holds a few hundred colours over half a million pixels.
class ColorMatcher {
public:
    ColorMatcher(const Palette& palette, PaletteMode mode);

    // The nearest palette index to color's red, green and blue.
    uint8_t Index(uint32_t color);
    // The palette colour of Index(color).
    uint32_t Color(uint32_t color) { return palette_[Index(color)]; }

private:
    // One answer per slot, the slot chosen by the colour: a picture of few colours keeps them
    // all, while one of all-distinct colours costs no more than a slot's overwrite per pixel.
    struct Answer {
        uint32_t Color = 0xFFFFFFFFu; // no colour: colours are looked up without alpha
        uint8_t Index = 0;
    };
    Answer& SlotOf(uint32_t rgb);

    Palette palette_;
    NearestColorSearch search_;
    std::vector<Answer> answers_;
    // Neighbouring pixels mostly share their colour: the last answer is checked first.
    Answer last_;
};
