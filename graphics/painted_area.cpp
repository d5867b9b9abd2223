#include "graphics/painted_area.h"

void PaintedArea::Add(const PixelBounds& box) {
    if (box.Empty()) return;
    for (int y = box.Top; y < box.Bottom; ++y) {
        Columns& c = lines_[std::size_t(y)];
        if (c.Right <= c.Left)
            c = {box.Left, box.Right};
        else
            c = {std::min(c.Left, box.Left), std::max(c.Right, box.Right)};
    }
    painted_ = Union(painted_, box);
    changed_ = Union(changed_, box);
}

void PaintedArea::Clear(Bitmap32& surface, uint32_t color) {
    for (int y = painted_.Top; y < painted_.Bottom; ++y) {
        Columns& c = lines_[std::size_t(y)];
        FillPixels(surface.Line(y) + c.Left, c.Right - c.Left, color);
        c = {};
    }
    changed_ = Union(changed_, painted_);
    painted_ = {};
}

PixelBounds PaintedArea::Line(int y) const {
    const Columns& c = lines_[std::size_t(y)];
    return {c.Left, y, c.Right, y + 1};
}

PixelBounds PaintedArea::TakeChanged() {
    PixelBounds changed = changed_;
    changed_ = {};
    return changed;
}
