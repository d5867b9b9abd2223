/*
 * Writes a part's position and size into the small info box, and places that box beside the
 * pointer within the screen.
 */
#include "engine/preview/info_box.h"

#include <string>

void DrawOutlinedText(ITextHook& hook, Bitmap32& surface, int x, int y, std::string_view text) {
    // Drawing the outline colour at all nine offsets, then the text on top, rings each glyph with
    // one pixel.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            hook.DrawText(surface, x + dx, y + dy, text, InfoOutlineColor);
    hook.DrawText(surface, x, y, text, InfoTextColor);
}

void DrawInfoText(ITextHook* hook, Bitmap32& box, const TablePart& part, bool isSlot) {
    box.Clear(0);
    if (!hook) return;
    // Main and grid sizes are edge differences taken in 64 bits, so edges near the int32 limits
    // cannot overflow.
    int64_t width = isSlot ? part.Width : int64_t(part.Right) - part.Left;
    int64_t height = isSlot ? part.Height : int64_t(part.Bottom) - part.Top;
    DrawOutlinedText(*hook, box, 0, 1, "X:" + std::to_string(part.Left));
    DrawOutlinedText(*hook, box, 0, 11, "Y:" + std::to_string(part.Top));
    DrawOutlinedText(*hook, box, 0, 40, "W:" + std::to_string(width));
    DrawOutlinedText(*hook, box, 0, 50, "H:" + std::to_string(height));
}

InfoPlace PlaceInfoBox(int x, int y, int screenWidth, int screenHeight) {
    // The box is centred vertically on the pointer and then pushed inside the screen. For example,
    // y 10 gives Top 10 - 30 = -20, which is raised to 0. The right and bottom pushes come last,
    // so on a screen smaller than the box they win.
    InfoPlace place{x, y - InfoBoxHeight / 2};
    if (place.Left < 0) place.Left = 0;
    if (place.Left + InfoBoxWidth > screenWidth) place.Left = screenWidth - InfoBoxWidth;
    if (place.Top < 0) place.Top = 0;
    if (place.Top + InfoBoxHeight > screenHeight) place.Top = screenHeight - InfoBoxHeight;
    return place;
}
