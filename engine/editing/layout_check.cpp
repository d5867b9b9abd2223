/*
 * Checks a table's layout and records warnings on its rows. CheckLayout clears every warning bit,
 * grid size and overlap flag, runs the checks, and finally marks each row that got a bit. The grid
 * checks cover every present row except hireling rows, while the click and overlap checks cover
 * only character rows; both walk the rows in game order. A grid is covered when its span equals
 * the main part's column and row counts times the grid's cell size, less a shrink of one pixel on
 * some rows.
 */
#include "engine/editing/layout_check.h"

#include <algorithm>

namespace {

// The main part's Width and Height are the grid's column and row counts, so either one being 0
// means there is no grid.
void CheckNoGrid(InventoryTable& table) {
    for (int r : GridRowsChecked(table)) {
        auto& row = table.Rows[size_t(r)];
        const auto& m = row.Part(PartKind::main);
        if (m.Width == 0 || m.Height == 0) AddWarning(row, WarningBit::NoGrid);
    }
}

// Flags the larger of two counts; the smaller one is what both must have.
int CompareCounts(int countA, int countB, TableRow& a, TableRow& b) {
    // For example, counts 10 and 8 flag row a and return 8.
    if (countA < countB) AddWarning(b, WarningBit::InvalidGridSize);
    if (countA > countB) AddWarning(a, WarningBit::InvalidGridSize);
    return std::min(countA, countB);
}

// A class with rows at both resolutions must have one grid size; a class with one row
// (every class of a classic table) only records its size.
void CheckGridSizes(InventoryTable& table) {
    for (int k = 0; k < ClassCount; ++k) {
        const std::vector<int> rows = ClassRowsOf(table, k);
        // A class with no rows or more than two keeps the cleared size {0, 0}.
        if (rows.size() == 1) {
            const auto& m = table.Rows[size_t(rows[0])].Part(PartKind::main);
            table.GridSizes[size_t(k)] = {m.Width, m.Height};
        } else if (rows.size() == 2) {
            auto& a = table.Rows[size_t(rows[0])];
            auto& b = table.Rows[size_t(rows[1])];
            int columns =
                CompareCounts(a.Part(PartKind::main).Width, b.Part(PartKind::main).Width, a, b);
            int counts =
                CompareCounts(a.Part(PartKind::main).Height, b.Part(PartKind::main).Height, a, b);
            table.GridSizes[size_t(k)] = {columns, counts};
        }
    }
}

void CheckUnclickable(InventoryTable& table) {
    for (int r : CharacterRowsChecked(table)) {
        auto& row = table.Rows[size_t(r)];
        // Every part from the grid on must have its top-left and bottom-right corners inside the
        // main rectangle, edges included, or the row is flagged.
        PartRect panel = RectOf(row.Part(PartKind::main));
        for (int p = PartIndex(PartKind::grid); p < PartCount; ++p)
            if (!TestParts(panel, RectOf(row.Parts[p]), false))
                AddWarning(row, WarningBit::Unclickable);
    }
}

void CheckOverlaps(InventoryTable& table) {
    for (int r : CharacterRowsChecked(table)) {
        auto& row = table.Rows[size_t(r)];
        for (int l = PartIndex(PartKind::grid); l < PartCount; ++l)
            for (int n = l + 1; n < PartCount; ++n)
                if (TestParts(RectOf(row.Parts[l]), RectOf(row.Parts[n]), true)) {
                    AddWarning(row, WarningBit::Overlaps);
                    row.Overlap[l - 1] = true;
                    row.Overlap[n - 1] = true;
                }
    }
}

void CheckGridCover(InventoryTable& table) {
    for (int r : GridRowsChecked(table))
        if (!GridCovered(table, r)) AddWarning(table.Rows[size_t(r)], WarningBit::GridNotCovered);
}

// Inclusive on all four edges, in 64 bits.
bool Inside(const PartRect& a, int64_t x, int64_t y) {
    return a.Left <= x && x <= a.Right && a.Top <= y && y <= a.Bottom;
}

} // namespace

std::vector<int> GridRowsChecked(const InventoryTable& table) {
    std::vector<int> rows;
    for (int row : GameRowOrder)
        if (HasRow(table, row) && !IsHirelingRow(row)) rows.push_back(row);
    return rows;
}

std::vector<int> CharacterRowsChecked(const InventoryTable& table) {
    std::vector<int> rows;
    for (int row : GameRowOrder)
        if (HasRow(table, row) && IsCharacterRow(row)) rows.push_back(row);
    return rows;
}

PartRect RectOf(const TablePart& part) {
    return {part.Left, part.Right, part.Top, part.Bottom};
}

// With anyCorner false this tests that a holds b; with it true, that any corner of b touches a.
bool TestParts(const PartRect& a, const PartRect& b, bool anyCorner) {
    if (!anyCorner) return Inside(a, b.Left, b.Top) && Inside(a, b.Right, b.Bottom);
    return Inside(a, b.Left, b.Top) || Inside(a, b.Right, b.Top) || Inside(a, b.Left, b.Bottom) ||
           Inside(a, b.Right, b.Bottom);
}

// In a classic table rows 0..4 shrink by 1. In the expansion, character rows shrink by 1, and so
// do rows below RowCount at 8 or 12 modulo 16; row 24, for example, shrinks by 1.
int GridCoverShrink(const InventoryTable& table, int row) {
    if (table.Classic) return row <= 4 ? 1 : 0;
    bool bank = row < RowCount && (row % 16 == 8 || row % 16 == 12);
    return IsCharacterRow(row) || bank ? 1 : 0;
}

bool GridCovered(const InventoryTable& table, int row) {
    const auto& m = table.Rows[row].Part(PartKind::main);
    const auto& g = table.Rows[row].Part(PartKind::grid);
    // 64-bit so that hostile edges from a file cannot overflow the differences.
    int64_t d = GridCoverShrink(table, row);
    int64_t w = int64_t(g.Right) - g.Left;
    int64_t h = int64_t(g.Bottom) - g.Top;
    // For example, 10 columns and 4 rows of 29-pixel cells with a shrink of 1 need a grid 289 wide
    // and 115 high.
    return w == int64_t(m.Width) * g.Width - d && h == int64_t(m.Height) * g.Height - d;
}

GridCoverEdges CoverEdgesOf(const InventoryTable& table, int row) {
    const TablePart& m = table.Rows[row].Part(PartKind::main);
    const TablePart& g = table.Rows[row].Part(PartKind::grid);
    const int64_t d = GridCoverShrink(table, row);
    // The Right and Bottom a covering grid would have. For example, Left 16 with 10 cells of 29
    // and a shrink of 1 gives Right 305.
    return {int64_t(m.Width) * g.Width + g.Left - d, int64_t(m.Height) * g.Height + g.Top - d};
}

std::string GridCoverProblem(const InventoryTable& table, int row) {
    // A value clamped on read in this row's main or grid part explains the problem before any edge
    // does. The first such clamp in table.Clamps wins, giving for example "cells of 300 read as
    // 255".
    for (const ClampedValue& clamp : table.Clamps) {
        if (clamp.Row != row ||
            (PartAt(clamp.Part) != PartKind::main && PartAt(clamp.Part) != PartKind::grid))
            continue;
        const std::string read = std::to_string(clamp.Read), kept = std::to_string(clamp.Kept);
        if (PartAt(clamp.Part) == PartKind::grid) return "cells of " + read + " read as " + kept;
        return read + (clamp.Height ? " rows" : " columns") + " read as " + kept;
    }
    const GridCoverEdges edges = CoverEdgesOf(table, row);
    const int width = IsLowResRow(row) ? LowResWidth : ScreenWidth;
    const int height = IsLowResRow(row) ? LowResHeight : ScreenHeight;
    // An edge equal to the screen size still fits; low-resolution rows are measured against the
    // low-resolution screen.
    if (edges.Right <= width && edges.Bottom <= height) return {};
    return "a grid over its cells would end at " + std::to_string(edges.Right) + "," +
           std::to_string(edges.Bottom) + ", outside the " + std::to_string(width) + "x" +
           std::to_string(height) + " screen";
}

void ClearWarnings(InventoryTable& table) {
    table.GridSizes.fill({0, 0});
    table.RowWarned.fill(false);
    for (auto& row : table.Rows) {
        row.Warnings = 0;
        row.Overlap.fill(false);
    }
}

// Each check only adds bits, so the clearing must come first. RowWarned is set last, once every
// check has run.
void CheckLayout(InventoryTable& table) {
    ClearWarnings(table);
    CheckNoGrid(table);
    CheckGridSizes(table);
    CheckUnclickable(table);
    CheckOverlaps(table);
    CheckGridCover(table);
    for (size_t r = 0; r < table.Rows.size(); ++r)
        table.RowWarned[r] = table.Rows[r].Warnings != 0;
}
