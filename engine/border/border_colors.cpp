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

// A multiplicative hash spreads neighbouring shades over the slots.
ColorMatcher::Answer& ColorMatcher::SlotOf(uint32_t rgb) {
    return answers_[(rgb * 2654435761u) >> (32 - AnswerSlotBits)];
}

uint8_t ColorMatcher::Index(uint32_t color) {
    const uint32_t rgb = color & 0x00FFFFFFu;
    Answer& answer = SlotOf(rgb);
    if (answer.Color != rgb) answer = {rgb, search_.Index(rgb)};
    return answer.Index;
}
