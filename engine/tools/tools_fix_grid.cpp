#include "engine/tools/tools_fix_grid.h"

#include <algorithm>

#include "engine/document/saturate.h"
#include "engine/editing/layout_check.h"

namespace {

void SetRowGridSize(InventoryTable& table, int row, int columns, int rows) {
    TableRow& r = table.Rows[row];
    RemoveWarning(r, WarningBit::InvalidGridSize);
    r.Part(PartKind::main).Width = uint8_t(columns);
    r.Part(PartKind::main).Height = uint8_t(rows);
}

void SetOneClass(InventoryTable& table, int k, int columns, int rows) {
    SetRowGridSize(table, ClassRowList[k], columns, rows);
    if (!table.Classic) SetRowGridSize(table, ClassRowList[k] + 16, columns, rows);
    table.GridSizes[k] = {columns, rows};
}

} // namespace

std::vector<std::string> ClassNames() {
    std::vector<std::string> names;
    for (int row : ClassRowList)
        names.emplace_back(RowName(row));
    return names;
}

std::vector<int> GridCoverRows(const InventoryTable& table) {
    std::vector<int> rows;
    int limit = table.Classic ? ClassicRowCount : RowCount;
    for (int r = 0; r < limit; ++r)
        if (table.RowWarned[r] && HasWarning(table.Rows[r], WarningBit::GridNotCovered))
            rows.push_back(r);
    return rows;
}

bool CoverGrid(InventoryTable& table, int row) {
    int limit = table.Classic ? ClassicRowCount : RowCount;
    if (row < 0 || row >= limit) return false;
    TableRow& r = table.Rows[row];
    if (!HasWarning(r, WarningBit::GridNotCovered)) return false;
    RemoveWarning(r, WarningBit::GridNotCovered);
    const TablePart& m = r.Part(PartKind::main);
    TablePart& g = r.Part(PartKind::grid);
    int d = GridCoverShrink(table, row);
    g.Right = SaturateToInt32(int64_t(m.Width) * g.Width + g.Left - d);
    g.Bottom = SaturateToInt32(int64_t(m.Height) * g.Height + g.Top - d);
    return true;
}

void SetClassGridSize(InventoryTable& table, int k, int columns, int rows) {
    columns = std::clamp(columns, 0, 255);
    rows = std::clamp(rows, 0, 255);
    int classes = table.Classic ? 5 : int(ClassRowList.size());
    if (k == -1) {
        for (int c = 0; c < classes; ++c)
            SetOneClass(table, c, columns, rows);
    } else if (k >= 0 && k < classes) {
        SetOneClass(table, k, columns, rows);
    }
}
