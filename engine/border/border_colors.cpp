#include "engine/border/border_colors.h"

void DropAlpha(Bitmap32& picture) {
    uint32_t* pixel = picture.Bits();
    const std::size_t count = std::size_t(picture.Width()) * std::size_t(picture.Height());
    for (std::size_t i = 0; i < count; ++i)
        pixel[i] = (pixel[i] >> 24) == 0 ? 0 : pixel[i] & 0x00FFFFFFu;
}

namespace {

constexpr int AnswerSlotBits = 12;

} // namespace

ColorMatcher::ColorMatcher(const Palette& palette, PaletteMode mode)
    : palette_(palette), search_(palette, PaletteModeLimit(mode)),
      answers_(std::size_t(1) << AnswerSlotBits) {}

// Every bit of the colour moves the slot: the shades of a painted ramp lie at even steps,
// which a plain multiplication crowds into a few slots.
ColorMatcher::Answer& ColorMatcher::SlotOf(uint32_t rgb) {
    uint32_t mixed = (rgb ^ (rgb >> 16)) * 0x85EBCA6Bu;
    mixed = (mixed ^ (mixed >> 13)) * 0xC2B2AE35u;
    return answers_[(mixed ^ (mixed >> 16)) >> (32 - AnswerSlotBits)];
}

uint8_t ColorMatcher::Index(uint32_t color) {
    const uint32_t rgb = color & 0x00FFFFFFu;
    if (rgb == last_.Color) return last_.Index;
    Answer& answer = SlotOf(rgb);
    if (answer.Color != rgb) answer = {rgb, search_.Index(rgb)};
    last_ = answer;
    return answer.Index;
}
