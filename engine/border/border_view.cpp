/*
 * Builds the pictures the border editor shows and exports: a translucent overlay marking the panel
 * area and the unusable parts, an opaque copy of the border, the export template with white
 * unusable regions and instruction lines, and the composed view. Text goes through an optional
 * ITextHook; without one, the pictures are drawn without their captions and lines.
 */
#include "engine/border/border_view.h"

#include <algorithm>

#include "engine/border/border_picture.h"

namespace {

// The top byte is alpha, so the panel-area marks (0x30) are fainter than the unusable marks
// (0x80).
constexpr uint32_t PanelAreaFill = 0x30800000;
constexpr uint32_t PanelAreaLine = 0x30FF0000;
constexpr uint32_t UnusableFill = 0x80800000;
constexpr uint32_t UnusableLine = 0x80FF0000;

constexpr const char* ExportLines[3] = {
    "White part of images can't be used for border. Top and bottom border should be 60px "
    "thick, left and right 80px. Use black color ($000000) for transparent color.",
    "Top left point of border visible in-game is 10,10 on this image. First two pixel rows "
    "(9th and 10th from top) are invisible in-game.",
    "Border should be 800x600px from that point. Inside should be left 640x480px transparent "
    "space for in-game panels.",
};

// Draws four one-pixel strips just inside the rectangle, whose right and bottom are exclusive as
// in FillRect.
void Outline(Bitmap32& picture, int left, int top, int right, int bottom, uint32_t color) {
    picture.FillRect(left, top, right, top + 1, color);
    picture.FillRect(left, bottom - 1, right, bottom, color);
    picture.FillRect(left, top, left + 1, bottom, color);
    picture.FillRect(right - 1, top, right, bottom, color);
}

// A null hook skips the text, leaving the rest of the picture intact.
void Write(ITextHook* text, Bitmap32& picture, int x, int y, const char* line, uint32_t color) {
    if (text) text->DrawText(picture, x, y, line, color);
}

} // namespace

Bitmap32 MakeUnusedImage(ITextHook* text) {
    Bitmap32 layer = EmptyBorderPicture();
    layer.FillRect(90, 70, 730, 506, PanelAreaFill);
    Outline(layer, 90, 70, 730, 506, PanelAreaLine);
    layer.FillRect(0, 0, 820, 10, UnusableFill);
    layer.FillRect(0, 10, 10, 620, UnusableFill);
    layer.FillRect(10, 566, 820, 620, UnusableFill);
    layer.FillRect(810, 10, 820, 566, UnusableFill);
    layer.FillRect(266, 264, 554, 310, UnusableFill);
    Outline(layer, 9, 9, 811, 567, UnusableLine);
    Outline(layer, 266, 264, 554, 310, UnusableLine);
    Write(text, layer, 268, 265, "Can't be used in-game", 0xFFFF0000);
    Write(text, layer, 9, 567, "Won't be visible in-game", 0xFFFF0000);
    Write(text, layer, 92, 71, "In-game panel area", 0xB0FF0000);
    return layer;
}

Bitmap32 OpaqueBorderPixels(const Bitmap32& border) {
    Bitmap32 picture = EmptyBorderPicture();
    picture.DrawOpaque(border, 0, 0);
    uint32_t* pixel = picture.Bits();
    const std::size_t count = std::size_t(picture.Width()) * std::size_t(picture.Height());
    for (std::size_t i = 0; i < count; ++i)
        if (pixel[i] != 0) pixel[i] |= 0xFF000000u;
    return picture;
}

Bitmap32 MakeExportPicture(const Bitmap32& border, ITextHook* text) {
    Bitmap32 picture = OpaqueBorderPixels(border);
    // White is painted after the border is copied, so the unusable regions are white whatever the
    // border held there.
    FillUnusableRegions(picture, 0xFFFFFFFF);
    for (int i = 0; i < 3; ++i)
        Write(text, picture, 10, 570 + 15 * i, ExportLines[i], 0xFF000000);
    return picture;
}

void ComposeBorderView(const Bitmap32& background, const Bitmap32& border, const Bitmap32& usedArea,
                       const BorderLayers& shown, Bitmap32& view) {
    // The view always takes the work size first, so all three layers line up at the same
    // coordinates.
    if (view.Width() != BorderWorkWidth || view.Height() != BorderWorkHeight)
        view.SetSize(BorderWorkWidth, BorderWorkHeight);
    // Opaque black comes first, so pixels that no layer covers show black and the view has no
    // transparency.
    view.Clear(0xFF000000);
    // The background is screen-sized and goes at the margin, while the border and the overlay are
    // already work-sized and go at (0,0).
    if (shown.Background) view.DrawOpaque(background, BorderScreenLeft, BorderScreenTop);
    if (shown.Border) {
        // The loops stop at the smaller of the two sizes, so a border of another size is clipped
        // rather than read past its end.
        for (int y = 0; y < std::min(view.Height(), border.Height()); ++y) {
            const uint32_t* source = border.Line(y);
            uint32_t* target = view.Line(y);
            // Border pixels carry no alpha after DropAlpha, so alpha 255 is added: 0x00804020
            // shows as 0xFF804020.
            for (int x = 0; x < std::min(view.Width(), border.Width()); ++x)
                if (source[x] != 0) target[x] = source[x] | 0xFF000000u;
        }
    }
    // The overlay is blended last, so its translucent marks tint both the background and the
    // border.
    if (shown.UsedArea) view.DrawBlend(usedArea, 0, 0);
}
