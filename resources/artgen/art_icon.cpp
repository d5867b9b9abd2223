// The program icon: a stone tablet with a gold rim around an item grid, one cell holding
// a gem and a gold frame marking the part being edited.

#include "resources/artgen/art_pictures.h"

#include "resources/artgen/paint.h"

namespace {

// Icon geometry is laid out on a 64-unit square and scaled to the requested size.
struct IconScale {
    float K;
    float operator()(float units) const { return units * K; }
    int Px(float units) const { return int(units * K + 0.5f); }
    Rect Area(float left, float top, float right, float bottom) const {
        return {Px(left), Px(top), Px(right) - Px(left), Px(bottom) - Px(top)};
    }
};

} // namespace

Canvas PaintProgramIcon(int size) {
    Canvas c(size, size);
    const IconScale s{float(size) / 64.0f};
    const Rect whole = c.Bounds();
    Field tablet = Box(s(2), s(2), s(62), s(62), s(11));
    Material stone = kDarkStone;
    stone.Seed = 631;
    PaintRelief(c, whole, tablet, stone, s(4));
    PaintRelief(c, whole, Outline(tablet, s(3.5f)), kGold, s(2.5f));

    const Rect grid = s.Area(12, 12, 52, 52);
    PaintCells(c, grid, 3, 3);
    PaintStud(c, s(18.7f), s(45.3f), s(4.8f),
              Material{Ramp::Red, 0.4f, 0.6f, 0.0f, 2.0f, 0.5f, 632});
    PaintFrame(c, s.Area(24.7f, 10.5f, 53.5f, 27), s(2.6f), kGold, s(1.5f));
    return c;
}
