#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/document/inventory_table.h"
#include "engine/panel_art/indexed_picture.h"
#include "engine/panel_art/panel_layout.h"
#include "graphics/pixel_bounds.h"

// A table row's grid in panel-picture pixels: its cells are Columns x Rows boxes of the cell
// size from its left and top.
struct PanelGrid {
    int Left = 0;
    int Top = 0;
    int Columns = 0;
    int Rows = 0;
    int CellWidth = 0;
    int CellHeight = 0;

    bool HasCells() const { return Columns > 0 && Rows > 0 && CellWidth > 0 && CellHeight > 0; }
    // The pixels its cells cover.
    PixelBounds Area() const {
        return {Left, Top, Left + Columns * CellWidth, Top + Rows * CellHeight};
    }
    // The box of cell (column, row).
    PixelBounds Cell(int column, int row) const {
        const int left = Left + column * CellWidth, top = Top + row * CellHeight;
        return {left, top, left + CellWidth, top + CellHeight};
    }
    bool operator==(const PanelGrid&) const = default;
};

// The grid of row, placed in the panel picture.
PanelGrid GridInPanel(const TableRow& row, const PanelLayout& layout);

// The cell of grid under (x, y) as column and row; none outside its cells.
std::optional<std::pair<int, int>> CellAt(const PanelGrid& grid, int x, int y);

// "Draw grid": the grid the art was drawn for, the grid of the table now, the cell of the
// old grid to repeat and the rectangle of the panel that fills the old grid's area left over.
struct GridRepaint {
    PanelGrid Old;
    PanelGrid New;
    int CellColumn = 0;
    int CellRow = 0;
    PixelBounds Fill;
};

// The strip of the old grid's height just left of it, a cell wide, cut to a picture of the
// given size; right of the grid when the grid starts at the picture's left edge.
PixelBounds DefaultFill(const PanelGrid& old, int pictureWidth, int pictureHeight);

// Why plan cannot repaint a picture of that size (a grid without cells, a cell outside the
// old grid, a fill rectangle that is empty or leaves the picture); empty when it can.
std::string GridRepaintRefusal(const GridRepaint& plan, int pictureWidth, int pictureHeight);

// The picture with the chosen cell repeated over every cell of the new grid, and the old
// grid's area outside the new grid covered with the fill rectangle repeated from the old
// grid's top-left; every other pixel as it was. Both read the picture as it was before. A
// plan GridRepaintRefusal refuses leaves the picture as it is.
IndexedPicture RepaintGrid(const IndexedPicture& picture, const GridRepaint& plan);
