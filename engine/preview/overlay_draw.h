#pragma once

#include <array>
#include <cstdint>

#include "engine/document/inventory_table.h"
#include "graphics/bitmap32.h"
#include "graphics/pixel_bounds.h"

constexpr uint32_t OverlayPartColor = 0xFFFF0000;
constexpr uint32_t OverlaySelectedFill = 0x6000FF00;
constexpr uint32_t OverlaySelectedFrame = 0xFF00FF00;
constexpr uint32_t OverlayDragFill = 0x6040FFFF;
constexpr uint32_t OverlayDragFrame = 0xFF40FFFF;
// The rectangles of the table the document is compared with.
constexpr uint32_t OverlayComparedColor = 0xFFFF40FF;

// How one part was drawn: two parts drawn with equal looks paint the same pixels, all
// inside Box (empty for a part not drawn).
struct PartLook {
    TablePart Part;
    // The cell counts of the row's main part, which the grid's lines follow.
    uint8_t Columns = 0;
    uint8_t Rows = 0;
    uint32_t Fill = 0;
    uint32_t Frame = 0;
    PixelBounds Box;
    friend bool operator==(const PartLook&, const PartLook&) = default;
};

// What an overlay drawing touched: all of it, and part by part, the compared table's parts
// apart.
struct RowOverlay {
    PixelBounds Bounds;
    std::array<PartLook, PartCount> Parts;
    std::array<PartLook, PartCount> Compared;
};

// Draws the part rectangles of a row onto a cleared overlay: every part framed in red
// with the grid lines, the selected one filled and framed green, or light cyan while it is
// being dragged. The same row of a compared table, when given, is framed first in the
// compared colour, so the document's own parts stay on top. Returns the pixels it may have
// touched, so the next redraw clears only those.
RowOverlay DrawRowOverlay(Bitmap32& overlay, const TableRow& row, int selectedPart, bool dragging,
                          const TableRow* compared = nullptr);

// The pixels that may differ between two drawings: the boxes, before and after, of every
// part drawn differently.
PixelBounds ChangedParts(const RowOverlay& before, const RowOverlay& after);

// The one-pixel frame around a part, as the overlay frames every part.
void FramePart(Bitmap32& overlay, const TablePart& part, uint32_t color);

// The grid's cell lines in color. A cell size of 0 draws no lines of that direction.
void DrawGridLines(Bitmap32& overlay, const TableRow& row, uint32_t color);
