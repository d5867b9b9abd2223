/*
 * Implements the row-kind rules and the whole-table helpers. Each row-kind test first maps a row
 * to its 640x480 counterpart through LowResRow, so one numeric range covers both resolutions, and
 * the Warlock rows fall outside every panel range. The used-flag helpers apply those kinds after a
 * read, and RowsOfLayoutMode builds its lists once.
 */
#include "engine/document/inventory_table.h"

#include <algorithm>

namespace {

constexpr int HighResOffset = 16;

// The row's 640x480 counterpart, so one rule serves both resolutions.
int LowResRow(int row) {
    // Rows 32 and 33 both map to 32. Other rows drop the 16-row offset, so row 29 gives 13, the
    // hireling.
    return row >= RowCount ? WarlockRow : row % HighResOffset;
}

// Returns first..last except skipped, with warlock appended at the end when one is given.
std::vector<int> RowRange(int first, int last, int skipped, int warlock = -1) {
    std::vector<int> rows;
    for (int row = first; row <= last; ++row)
        if (row != skipped) rows.push_back(row);
    if (warlock >= 0) rows.push_back(warlock);
    return rows;
}

} // namespace

void ClearTable(InventoryTable& table) {
    for (auto& row : table.Rows) {
        row.Used = false;
        for (auto& part : row.Parts) {
            part.Left = part.Right = part.Top = part.Bottom = 0;
            part.Width = part.Height = 0;
        }
    }
}

void CopyTable(const InventoryTable& source, InventoryTable& destination) {
    destination = source;
}

// Compares Classic, each row's Used flag and its parts, part Used flags included. Warnings,
// Overlap, RowWarned, GridSizes, Clamps and the other fields are ignored.
bool SameLayout(const InventoryTable& a, const InventoryTable& b) {
    if (a.Classic != b.Classic) return false;
    for (std::size_t r = 0; r < a.Rows.size(); ++r)
        if (a.Rows[r].Used != b.Rows[r].Used || a.Rows[r].Parts != b.Rows[r].Parts) return false;
    return true;
}

bool IsClassic(const InventoryTable& table) {
    return table.Classic;
}

bool IsCharacterRow(int row) {
    return !IsGridPanelRow(row) && !IsHirelingRow(row);
}

bool IsLowResRow(int row) {
    return row >= RowCount ? row == WarlockRow : row < HighResOffset;
}

int OtherResolutionRow(int row) {
    if (row >= RowCount) return row == WarlockRow ? Warlock2Row : WarlockRow;
    return row < HighResOffset ? row + HighResOffset : row - HighResOffset;
}

bool IsGridPanelRow(int row) {
    int low = LowResRow(row);
    // Low-resolution rows 5..12: monster, both trade pages, bank, transmogrify box, guild vault,
    // trophy case and big bank.
    return low >= 5 && low <= 12;
}

bool IsHirelingRow(int row) {
    return LowResRow(row) == 13;
}

bool PartUsedByRow(int row, int part) {
    // Grid panels keep only main and grid. Hireling rows keep only rArm, torso, lArm and head.
    if (IsGridPanelRow(row)) return part <= static_cast<int>(PartKind::grid);
    if (IsHirelingRow(row))
        return part >= static_cast<int>(PartKind::rArm) && part <= static_cast<int>(PartKind::head);
    return true;
}

void SetUsedFlagsAfterRead(InventoryTable& table, const std::vector<int>& rowsRead) {
    for (int r = 0; r < TableRowCount; ++r) {
        auto& row = table.Rows[size_t(r)];
        row.Used = std::find(rowsRead.begin(), rowsRead.end(), r) != rowsRead.end();
        for (int p = 0; p < PartCount; ++p)
            row.Parts[size_t(p)].Used = PartUsedByRow(r, p);
    }
}

bool PartUsedByValues(int part, const TablePart& values) {
    bool edgesAbsent =
        values.Left == -1 && values.Right == -1 && values.Top == -1 && values.Bottom == -1;
    // Main still counts as used when all four edges are -1, as long as a size is nonzero. Other
    // parts go by their edges alone.
    if (part == static_cast<int>(PartKind::main))
        return !(edgesAbsent && values.Width == 0 && values.Height == 0);
    return !edgesAbsent;
}

const std::vector<int>& RowsOfLayoutMode(LayoutMode mode) {
    // Entry i serves the mode whose integer value is i. The expansion lists skip the bank row (8,
    // or 24 at 800x600) and add a Warlock row.
    static const std::vector<int> rows[] = {
        RowRange(0, 11, -1),
        RowRange(0, 15, 8, WarlockRow),
        RowRange(16, 27, -1),
        RowRange(16, 31, 24, Warlock2Row),
    };
    return rows[static_cast<int>(mode)];
}
