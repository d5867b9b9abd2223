#pragma once

#include "graphics/bitmap32.h"
#include "graphics/pixel_bounds.h"

#include <bit>
#include <cstdint>
#include <vector>

// Which pixels of a surface the sprites painted, one bit per pixel: a composition copies
// runs of painted and unpainted pixels from their own layer without looking at each pixel,
// and a repaint clears only the pixels it no longer paints. Also the box of every paint
// and clear since the changes were last taken, so only that is recomposed.
class PaintedArea {
public:
    PaintedArea(int width, int height)
        : wordsPerLine_((width + 63) / 64), bits_(std::size_t(wordsPerLine_) * height, 0),
          kept_(bits_.size(), 0) {}

    // Notes that columns left .. right - 1 of line y were painted (already cut to the
    // surface, left < right). The painter then notes the box around its marks with Grow.
    void Mark(int y, int left, int right);
    void Grow(const PixelBounds& box);
    // Runs paint (which paints and marks anew), then fills with color every pixel painted
    // before but not by paint, as clearing the surface before painting would have left it.
    template <class Paint> void Repaint(Bitmap32& surface, uint32_t color, Paint paint) {
        BeginRepaint();
        paint();
        EndRepaint(surface, color);
    }
    // Calls copy(from, to, painted) for each run of equally marked columns of line y
    // between left and right (right exclusive), from left to right.
    template <class Copy> void ForEachRun(int y, int left, int right, Copy copy) const {
        const uint64_t* line = bits_.data() + std::size_t(y) * std::size_t(wordsPerLine_);
        for (int x = left; x < right;) {
            const bool painted = (line[x >> 6] >> (x & 63)) & 1;
            const int end = RunEnd(line, x, right, painted);
            copy(x, end, painted);
            x = end;
        }
    }
    // The box of every paint and clear since the last call.
    PixelBounds TakeChanged();

private:
    void BeginRepaint();
    void EndRepaint(Bitmap32& surface, uint32_t color);
    // The first column after x, at most right, whose mark differs from painted.
    static int RunEnd(const uint64_t* line, int x, int right, bool painted);

    int wordsPerLine_;
    std::vector<uint64_t> bits_;
    // The marks from before the repaint under way; all zero outside a repaint.
    std::vector<uint64_t> kept_;
    PixelBounds marked_;
    PixelBounds keptBounds_;
    PixelBounds changed_;
};

inline void PaintedArea::Mark(int y, int left, int right) {
    uint64_t* line = bits_.data() + std::size_t(y) * std::size_t(wordsPerLine_);
    const int first = left >> 6, last = (right - 1) >> 6;
    const uint64_t head = ~uint64_t(0) << (left & 63);
    const uint64_t tail = ~uint64_t(0) >> (63 - ((right - 1) & 63));
    if (first == last) {
        line[first] |= head & tail;
    } else {
        line[first] |= head;
        for (int w = first + 1; w < last; ++w)
            line[w] = ~uint64_t(0);
        line[last] |= tail;
    }
}

inline int PaintedArea::RunEnd(const uint64_t* line, int x, int right, bool painted) {
    const uint64_t flip = painted ? ~uint64_t(0) : 0;
    int w = x >> 6;
    uint64_t differs = (line[w] ^ flip) & (~uint64_t(0) << (x & 63));
    while (differs == 0) {
        if (++w * 64 >= right) return right;
        differs = line[w] ^ flip;
    }
    return std::min(right, w * 64 + std::countr_zero(differs));
}
