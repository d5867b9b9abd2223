#pragma once

#include <cstdint>

#include "engine/document/inventory_table.h"
#include "graphics/bitmap32.h"
#include "graphics/pixel_bounds.h"

constexpr uint32_t OverlayPartColor = 0xFFFF0000;
constexpr uint32_t OverlaySelectedFill = 0x6000FF00;
constexpr uint32_t OverlaySelectedFrame = 0xFF00FF00;
constexpr uint32_t OverlayDragFill = 0x6040FFFF;
constexpr uint32_t OverlayDragFrame = 0xFF40FFFF;

// Draws the part rectangles of a row onto a cleared overlay: every part framed in red
// with the grid lines, the selected one filled and framed green, or light cyan while it is
// being dragged. Returns the pixels it may have touched, so the next redraw clears only
// those.
PixelBounds DrawRowOverlay(Bitmap32& overlay, const TableRow& row, int selectedPart, bool dragging);

// The grid's cell lines in color. A cell size of 0 draws no lines of that direction.
void DrawGridLines(Bitmap32& overlay, const TableRow& row, uint32_t color);
