/*
 * Repairs the grid problems the layout check reports. CoverGrid fits one row's grid rectangle to
 * the edges CoverEdgesOf computes. SetClassGridSize writes a class's column and row counts into
 * each of its rows and into GridSizes. Both clear the matching warning bit on the rows they
 * change.
 */
#include "engine/tools/tools_fix_grid.h"

#include <algorithm>

#include "engine/document/row_names.h"
#include "engine/document/saturate.h"
#include "engine/editing/layout_check.h"

namespace {

void SetRowGridSize(InventoryTable& table, int row, int columns, int rows) {
    TableRow& r = table.Rows[row];
    // SetClassGridSize clamps columns and rows to 0..255 before they reach here, so the uint8_t
    // casts keep their values.
    RemoveWarning(r, WarningBit::InvalidGridSize);
    r.Part(PartKind::main).Width = uint8_t(columns);
    r.Part(PartKind::main).Height = uint8_t(rows);
}

void SetOneClass(InventoryTable& table, int k, int columns, int rows) {
    for (int row : ClassRowsOf(table, k))
        SetRowGridSize(table, row, columns, rows);
    // GridSizes records the class's size too, indexed by the class number k.
    table.GridSizes[size_t(k)] = {columns, rows};
}

} // namespace

std::vector<std::string> ClassNames(const InventoryTable& table) {
    std::vector<std::string> names;
    for (int k : TableClasses(table))
        names.emplace_back(RowName(ClassRowList[size_t(k)]));
    return names;
}

std::vector<int> GridCoverRows(const InventoryTable& table) {
    std::vector<int> rows;
    for (int r : GameRowOrder)
        if (HasRow(table, r) && table.RowWarned[size_t(r)] &&
            HasWarning(table.Rows[size_t(r)], WarningBit::GridNotCovered))
            rows.push_back(r);
    return rows;
}

bool CoverGrid(InventoryTable& table, int row) {
    if (!HasRow(table, row)) return false;
    TableRow& r = table.Rows[size_t(row)];
    // Refuses when the warning is absent or GridCoverProblem reports a reason; CoverRefusalNote
    // gives that same reason as text.
    if (!HasWarning(r, WarningBit::GridNotCovered) || !GridCoverProblem(table, row).empty())
        return false;
    RemoveWarning(r, WarningBit::GridNotCovered);
    const GridCoverEdges edges = CoverEdgesOf(table, row);
    TablePart& g = r.Part(PartKind::grid);
    // Only the right and bottom edges move; left and top stay as they were.
    g.Right = SaturateToInt32(edges.Right);
    g.Bottom = SaturateToInt32(edges.Bottom);
    return true;
}

std::string CoverRefusalNote(const InventoryTable& table, int row) {
    const std::string problem = GridCoverProblem(table, row);
    if (problem.empty()) return {};
    return FileRowName(table, row) + ": " + problem + "; left as it is";
}

void SetClassGridSize(InventoryTable& table, int k, int columns, int rows) {
    columns = std::clamp(columns, 0, 255);
    rows = std::clamp(rows, 0, 255);
    // k = -1 picks every class the table has. A k the table lacks matches none and changes
    // nothing.
    for (int c : TableClasses(table))
        if (k == -1 || k == c) SetOneClass(table, c, columns, rows);
}
