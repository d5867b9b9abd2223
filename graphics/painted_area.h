#pragma once

#include "graphics/bitmap32.h"
#include "graphics/pixel_bounds.h"

#include <cstdint>
#include <vector>

// Where a surface was painted since it was last cleared, line by line (from the leftmost
// to the rightmost painted column), so clearing it touches only those pixels; and the box
// of every paint and clear since the changes were last taken, so only that is recomposed.
class PaintedArea {
public:
    explicit PaintedArea(int height) : lines_(std::size_t(height)) {}

    // Notes a painted box (already cut to the surface).
    void Add(const PixelBounds& box);
    // Fills every painted column with color and forgets them.
    void Clear(Bitmap32& surface, uint32_t color);
    // The painted columns of line y, right exclusive; empty when Right <= Left.
    PixelBounds Line(int y) const;
    // The box of every paint and clear since the last call.
    PixelBounds TakeChanged();

private:
    struct Columns {
        int Left = 0;
        int Right = 0;
    };
    std::vector<Columns> lines_;
    PixelBounds painted_;
    PixelBounds changed_;
};
