/*
 * Pixel operations on the palette canvas. Writes go through bounds checks, so rectangles may reach
 * past the edges.
 */
#include "resources/artgen/canvas.h"

#include <algorithm>

void Canvas::Fill(const Rect& area, uint8_t value) {
    // Clamps the loop bounds to the canvas once instead of checking every pixel.
    for (int y = std::max(area.Y, 0); y < std::min(area.Bottom(), height_); ++y)
        for (int x = std::max(area.X, 0); x < std::min(area.Right(), width_); ++x)
            pixels_[Index(x, y)] = value;
}

void Canvas::Blit(const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx)
            if (uint8_t value = source.Get(sx, sy)) Set(x + sx, y + sy, value);
}

Canvas Canvas::Crop(const Rect& area) const {
    Canvas part(area.W, area.H);
    for (int y = 0; y < area.H; ++y)
        for (int x = 0; x < area.W; ++x)
            part.Set(x, y, Get(area.X + x, area.Y + y));
    return part;
}

Rect Canvas::ContentBox(const Rect& area) const {
    int left = area.Right(), right = area.X, top = area.Bottom(), bottom = area.Y;
    for (int y = area.Y; y < area.Bottom(); ++y)
        for (int x = area.X; x < area.Right(); ++x)
            if (Get(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    // When no pixel is set, left stays at area.Right() and right at area.X, so left >= right. An
    // empty area takes this branch too.
    if (left >= right) return {area.X, area.Y, 1, 1};
    return {left, top, right - left, bottom - top};
}
