/*
 * Places a table row's grid in panel-picture pixels and repaints panel art for a grid that
 * changed. GridInPanel moves the row with RowInPanel and takes the grid's position from the grid
 * part, its column and row counts from main's Width and Height, and its cell size from grid's
 * Width and Height. GridRepaintRefusal checks a GridRepaint plan, and DefaultFill proposes its
 * fill strip. RepaintGrid runs only on a plan with no refusal: it first tiles the fill over the
 * old grid's area outside the new one, then tiles the chosen old cell over the new grid, both
 * passes reading the untouched source.
 */
#include "engine/panel_art/draw_grid.h"

#include <algorithm>

#include "engine/panel_art/panel_guides.h"
#include "graphics/size_text.h"

namespace {

// Grids further off than this lie outside any panel picture; keeping them there keeps the
// cell arithmetic in range.
constexpr int GridFarOff = 1 << 24;

std::string GridText(const PanelGrid& grid) {
    return SizeText(grid.Columns, grid.Rows) + " cells of " +
           SizeText(grid.CellWidth, grid.CellHeight);
}

std::string BoxText(const PixelBounds& box) {
    // Width and height are computed in 64 bits, so edges far apart cannot overflow int.
    return std::to_string(box.Left) + "," + std::to_string(box.Top) + " " +
           SizeText(int64_t(box.Right) - box.Left, int64_t(box.Bottom) - box.Top);
}

// The remainder that stays in 0 .. divisor - 1 for negative values too.
int Wrap(int value, int divisor) {
    // Wrap(-3, 29) gives -3 % 29 = -3, then 26. The divisor must be above 0; RepaintGrid only
    // calls it after the plan's checks.
    const int r = value % divisor;
    return r < 0 ? r + divisor : r;
}

bool Inside(const PixelBounds& box, int x, int y) {
    // Right and Bottom are exclusive here, unlike the inclusive edges of PartRect.
    return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
}

// Every pixel of box that the picture holds, by source(x, y) read from before.
template <class Source> void Cover(IndexedPicture& picture, const PixelBounds& box, Source source) {
    // Only pixels inside the picture are visited, and a source answer of nullopt leaves the pixel
    // as it was.
    const PixelBounds shown = Intersect(box, {0, 0, picture.Width(), picture.Height()});
    for (int y = shown.Top; y < shown.Bottom; ++y)
        for (int x = shown.Left; x < shown.Right; ++x)
            if (auto value = source(x, y)) picture.Set(x, y, *value);
}

} // namespace

PanelGrid GridInPanel(const TableRow& row, const PanelLayout& layout) {
    const TableRow moved = RowInPanel(row, layout);
    const TablePart& grid = moved.Part(PartKind::grid);
    const TablePart& counts = moved.Part(PartKind::main);
    // Sizes are single bytes, so Columns x CellWidth is at most 255 x 255 = 65025; added to a
    // position clamped to 2^24, Area stays within int.
    return {std::clamp(grid.Left, -GridFarOff, GridFarOff),
            std::clamp(grid.Top, -GridFarOff, GridFarOff),
            counts.Width,
            counts.Height,
            grid.Width,
            grid.Height};
}

std::optional<std::pair<int, int>> CellAt(const PanelGrid& grid, int x, int y) {
    // Inside keeps x - Left at 0 or above, so the division floors: with Left 10, CellWidth 29 and
    // x 68, the column is 58 / 29 = 2.
    if (!grid.HasCells() || !Inside(grid.Area(), x, y)) return std::nullopt;
    return std::pair{(x - grid.Left) / grid.CellWidth, (y - grid.Top) / grid.CellHeight};
}

PixelBounds DefaultFill(const PanelGrid& old, int pictureWidth, int pictureHeight) {
    const PixelBounds picture{0, 0, pictureWidth, pictureHeight};
    const PixelBounds area = old.Area();
    // A grid starting at x 0 leaves this left strip empty, so the strip right of the grid is tried
    // instead, and it may be empty too.
    const PixelBounds left =
        Intersect({area.Left - old.CellWidth, area.Top, area.Left, area.Bottom}, picture);
    if (!left.Empty()) return left;
    return Intersect({area.Right, area.Top, area.Right + old.CellWidth, area.Bottom}, picture);
}

std::string GridRepaintRefusal(const GridRepaint& plan, int pictureWidth, int pictureHeight) {
    if (!plan.Old.HasCells()) return "The old grid has no cells (" + GridText(plan.Old) + ").";
    if (!plan.New.HasCells()) return "The new grid has no cells (" + GridText(plan.New) + ").";
    if (plan.CellColumn < 0 || plan.CellRow < 0 || plan.CellColumn >= plan.Old.Columns ||
        plan.CellRow >= plan.Old.Rows)
        return "Cell " + std::to_string(plan.CellColumn) + "," + std::to_string(plan.CellRow) +
               " is not in the old grid of " + GridText(plan.Old) + " (columns and rows count " +
               "from 0).";
    const PixelBounds picture{0, 0, pictureWidth, pictureHeight};
    // The fill must hold a pixel and lie wholly inside the picture, meaning clipping it to the
    // picture changes nothing.
    if (plan.Fill.Empty() || !(Intersect(plan.Fill, picture) == plan.Fill))
        return "The fill rectangle " + BoxText(plan.Fill) +
               " must hold a pixel and lie inside the panel picture of " +
               SizeText(pictureWidth, pictureHeight) + ".";
    return {};
}

IndexedPicture RepaintGrid(const IndexedPicture& picture, const GridRepaint& plan) {
    // A refused plan returns an unchanged copy.
    if (!GridRepaintRefusal(plan, picture.Width(), picture.Height()).empty()) return picture;
    IndexedPicture result = picture;
    const PixelBounds oldArea = plan.Old.Area(), newArea = plan.New.Area();
    const PixelBounds& fill = plan.Fill;
    const int fillWidth = fill.Right - fill.Left, fillHeight = fill.Bottom - fill.Top;
    Cover(result, oldArea, [&](int x, int y) -> std::optional<int> {
        // New-grid pixels are left to the second pass. The fill tiles from the old grid's
        // top-left: with a fill 29 wide, the pixel 40 past the old left reads fill column 11.
        if (Inside(newArea, x, y)) return std::nullopt;
        return picture.At(fill.Left + Wrap(x - oldArea.Left, fillWidth),
                          fill.Top + Wrap(y - oldArea.Top, fillHeight));
    });
    const PixelBounds cell = plan.Old.Cell(plan.CellColumn, plan.CellRow);
    Cover(result, newArea, [&](int x, int y) -> std::optional<int> {
        const int inCellX = Wrap(x - newArea.Left, plan.New.CellWidth);
        // The offset inside the new cell is wrapped by the old cell size, so a larger new cell
        // repeats the old cell: with a new cell 32 wide and an old one 29 wide, offset 30 reads
        // old column 1.
        const int inCellY = Wrap(y - newArea.Top, plan.New.CellHeight);
        return picture.At(cell.Left + inCellX % plan.Old.CellWidth,
                          cell.Top + inCellY % plan.Old.CellHeight);
    });
    return result;
}
