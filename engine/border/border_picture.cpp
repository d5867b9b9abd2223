/*
 * Holds the work picture's geometry, the ten frame boxes with their anchors and the regions the
 * game never shows, and the operations on it: empty pictures, filling regions, cropping a box to
 * its content and placing a screen picture at the margin.
 */
#include "engine/border/border_picture.h"

#include <algorithm>

#include "engine/core/editor_core.h"

// Each entry is a crop box (left, top, right, bottom, exclusive at right and bottom) followed by
// the anchor's X and Y; entry i belongs to frame i of the border sprite.
const std::array<BorderFrameBox, BorderFrameCount> BorderFrameBoxes = {{
    {{10, 8, 266, 264}, 10, 264},
    {{266, 8, 410, 264}, 266, 74},
    {{10, 264, 266, 495}, 10, 495},
    {{10, 495, 266, 567}, 10, 564},
    {{266, 310, 410, 567}, 266, 564},
    {{410, 8, 554, 264}, 410, 74},
    {{554, 8, 810, 264}, 554, 264},
    {{554, 264, 810, 495}, 723, 495},
    {{554, 495, 810, 567}, 554, 564},
    {{410, 310, 554, 567}, 410, 564},
}};

const std::array<BorderRect, 5> BorderUnusableRegions = {{
    {0, 0, 820, 8},
    {0, 8, 10, 620},
    {8, 566, 820, 620},
    {810, 8, 820, 566},
    {266, 264, 554, 310},
}};

Bitmap32 EmptyBorderPicture() {
    return Bitmap32(BorderWorkWidth, BorderWorkHeight, 0);
}

void FillUnusableRegions(Bitmap32& picture, uint32_t color) {
    for (const BorderRect& r : BorderUnusableRegions)
        picture.FillRect(r.Left, r.Top, r.Right, r.Bottom, color);
}

namespace {

bool ColumnHasContent(const Bitmap32& picture, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        if (picture.Pixel(x, y) != 0) return true;
    return false;
}

bool LineHasContent(const Bitmap32& picture, int y, int left, int right) {
    for (int x = left; x < right; ++x)
        if (picture.Pixel(x, y) != 0) return true;
    return false;
}

} // namespace

// Right shrinks first until some column has content; if none does, the 1x1 corner comes back.
// Otherwise that column stops the other loops. For example, box {10,8,266,264} with one pixel at
// (20,30) gives {20,30,21,31}.
BorderRect CropImage(const Bitmap32& picture, const BorderRect& box) {
    BorderRect r = box;
    while (r.Right > r.Left && !ColumnHasContent(picture, r.Right - 1, r.Top, r.Bottom))
        --r.Right;
    if (r.Right == r.Left) return {box.Left, box.Top, box.Left + 1, box.Top + 1};
    while (!ColumnHasContent(picture, r.Left, r.Top, r.Bottom))
        ++r.Left;
    while (!LineHasContent(picture, r.Bottom - 1, r.Left, r.Right))
        --r.Bottom;
    while (!LineHasContent(picture, r.Top, r.Left, r.Right))
        ++r.Top;
    return r;
}

Bitmap32 PlaceScreenPicture(const Bitmap32& screen) {
    Bitmap32 picture = EmptyBorderPicture();
    // The screen goes in at the margin, so screen pixel (5,7) becomes work pixel (15,17).
    picture.DrawOpaque(screen, BorderScreenLeft, BorderScreenTop);
    return picture;
}

Bitmap32 BorderFromProject(EditorCore& engine) {
    // The engine draws into a zero-filled screen, so any pixel it leaves untouched stays
    // transparent.
    Bitmap32 screen(ScreenWidth, ScreenHeight, 0);
    engine.DrawBorderInto(screen);
    return PlaceScreenPicture(screen);
}
