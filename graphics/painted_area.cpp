/*
 * Runs the repaint cycle of the bit marks: BeginRepaint sets the current marks aside and starts
 * empty ones, the painter marks anew, and EndRepaint fills each pixel marked only before, clears
 * the set-aside marks and widens the changed box.
 */
#include "graphics/painted_area.h"

#include <utility>

void PaintedArea::BeginRepaint() {
    // kept_ is all zero here, so the swap leaves bits_ empty for the new marks.
    std::swap(bits_, kept_);
    keptBounds_ = marked_;
    marked_ = {};
}

void PaintedArea::Grow(const PixelBounds& box) {
    marked_ = Union(marked_, box);
    changed_ = Union(changed_, box);
}

void PaintedArea::EndRepaint(Bitmap32& surface, uint32_t color) {
    const int firstWord = keptBounds_.Left >> 6, lastWord = (keptBounds_.Right + 63) >> 6;
    for (int y = keptBounds_.Top; y < keptBounds_.Bottom; ++y) {
        const std::size_t start = std::size_t(y) * std::size_t(wordsPerLine_);
        uint64_t* kept = kept_.data() + start;
        const uint64_t* now = bits_.data() + start;
        uint32_t* line = surface.Line(y);
        for (int w = firstWord; w < lastWord; ++w) {
            uint64_t left = kept[w] & ~now[w];
            kept[w] = 0;
            // Each run of pixels no longer painted, a word at a time.
            while (left != 0) {
                const int from = std::countr_zero(left);
                const int count = std::countr_one(left >> from);
                FillPixels(line + w * 64 + from, count, color);
                // Clears the bits of the run just filled; a run reaching the word's top would need
                // a shift of 64, so that case zeroes the word directly.
                left = from + count == 64 ? 0 : left & (~uint64_t(0) << (from + count));
            }
        }
    }
    changed_ = Union(changed_, keptBounds_);
    keptBounds_ = {};
}

PixelBounds PaintedArea::TakeChanged() {
    PixelBounds changed = changed_;
    changed_ = {};
    return changed;
}
