/*
 * Moves a table row from game-screen coordinates into panel-picture coordinates, and draws the
 * row's guide marks and the layout's frame boxes onto panel-sized pictures.
 */
#include "engine/panel_art/panel_guides.h"

#include "engine/document/saturate.h"
#include "engine/preview/overlay_draw.h"

TableRow RowInPanel(const TableRow& row, const PanelLayout& layout) {
    TableRow moved = row;
    for (TablePart& part : moved.Parts) {
        // Subtracts in 64 bits and saturates, so an edge near the int32 limits cannot overflow.
        // For example, Left 300 with Origin.X 100 becomes 200.
        part.Left = SaturateToInt32(int64_t(part.Left) - layout.Origin.X);
        part.Right = SaturateToInt32(int64_t(part.Right) - layout.Origin.X);
        part.Top = SaturateToInt32(int64_t(part.Top) - layout.Origin.Y);
        part.Bottom = SaturateToInt32(int64_t(part.Bottom) - layout.Origin.Y);
    }
    return moved;
}

Bitmap32 PanelGuides(const TableRow& row, const PanelLayout& layout, uint32_t color) {
    Bitmap32 guides(layout.Width, layout.Height, 0);
    const TableRow moved = RowInPanel(row, layout);
    // Only parts from grid onward in PartKind order are drawn; parts before it get no guide.
    for (int p = PartIndex(PartKind::grid); p < PartCount; ++p) {
        const TablePart& part = moved.Parts[std::size_t(p)];
        if (!part.Used) continue;
        FramePart(guides, part, color);
        // The lines come from the moved row, so they line up with the moved frames.
        if (PartAt(p) == PartKind::grid) DrawGridLines(guides, moved, color);
    }
    return guides;
}

void DrawFrameBoxes(Bitmap32& picture, const PanelLayout& layout, uint32_t color) {
    for (const PanelFrameBox& placed : layout.Frames)
        picture.FrameRectBlend(placed.Box.Left, placed.Box.Top, placed.Box.Right, placed.Box.Bottom,
                               color);
}
