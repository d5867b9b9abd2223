/*
 * Maps each box pixel back to one source pixel by integer division and forces full alpha, so the
 * box is opaque.
 */
#include "engine/preview/zoom_box.h"

#include <algorithm>

void DrawZoomBox(const Bitmap32& shown, int x, int y, int level, bool frame, Bitmap32& box) {
    level = std::clamp(level, 0, 2);
    const int half = 32 >> level;
    // Level 0 gives half 32 and scale 2, and level 2 gives half 8 and scale 8; 2*half source
    // pixels times scale always fill 128.
    const int scale = ZoomBoxSize / (2 * half);
    if (box.Width() != ZoomBoxSize || box.Height() != ZoomBoxSize)
        box.SetSize(ZoomBoxSize, ZoomBoxSize);
    for (int by = 0; by < ZoomBoxSize; ++by) {
        uint32_t* line = box.Line(by);
        int sy = y - half + by / scale;
        for (int bx = 0; bx < ZoomBoxSize; ++bx) {
            int sx = x - half + bx / scale;
            line[bx] = shown.Contains(sx, sy) ? shown.Pixel(sx, sy) | 0xFF000000u : 0xFF000000u;
        }
    }
    if (frame) box.FrameRectBlend(63, 63, 64 + scale + 1, 64 + scale + 1, ZoomFrameColor);
}
