#include "engine/editing/layout_check.h"

#include <algorithm>

const std::array<int, 30> GridRowList = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                         10, 11, 12, 14, 15, 16, 17, 18, 19, 20,
                                         21, 22, 23, 24, 25, 26, 27, 28, 30, 31};
const std::array<int, 14> CharacterRowList = {0, 1, 2, 3, 4, 14, 15, 16, 17, 18, 19, 20, 30, 31};
const std::array<int, 7> ClassRowList = {0, 1, 2, 3, 4, 14, 15};

namespace {

constexpr int Main = static_cast<int>(PartKind::main);
constexpr int Grid = static_cast<int>(PartKind::grid);
constexpr int Gloves = static_cast<int>(PartKind::gloves);

void CheckNoGrid(InventoryTable& table) {
    for (int i = 0; i < GridRowsChecked(table); ++i) {
        auto& row = table.Rows[GridRowList[i]];
        const auto& m = row.Parts[Main];
        if (m.Width == 0 || m.Height == 0) AddWarning(row, WarningBit::NoGrid);
    }
}

// Flags the larger of two counts; the smaller one is what both must have.
int CompareCounts(int countA, int countB, TableRow& a, TableRow& b) {
    if (countA < countB) AddWarning(b, WarningBit::InvalidGridSize);
    if (countA > countB) AddWarning(a, WarningBit::InvalidGridSize);
    return std::min(countA, countB);
}

void CheckGridSizes(InventoryTable& table) {
    if (table.Classic) {
        for (int k = 0; k < 5; ++k) {
            const auto& m = table.Rows[k].Parts[Main];
            table.GridSizes[k] = {m.Width, m.Height};
        }
        return;
    }
    for (int k = 0; k < 7; ++k) {
        auto& a = table.Rows[ClassRowList[k]];
        auto& b = table.Rows[ClassRowList[k] + 16];
        int columns = CompareCounts(a.Parts[Main].Width, b.Parts[Main].Width, a, b);
        int rows = CompareCounts(a.Parts[Main].Height, b.Parts[Main].Height, a, b);
        table.GridSizes[k] = {columns, rows};
    }
}

void CheckUnclickable(InventoryTable& table) {
    for (int i = 0; i < CharacterRowsChecked(table); ++i) {
        auto& row = table.Rows[CharacterRowList[i]];
        PartRect panel = RectOf(row.Parts[Main]);
        for (int p = Grid; p <= Gloves; ++p)
            if (!TestParts(panel, RectOf(row.Parts[p]), false))
                AddWarning(row, WarningBit::Unclickable);
    }
}

void CheckOverlaps(InventoryTable& table) {
    for (int i = 0; i < CharacterRowsChecked(table); ++i) {
        auto& row = table.Rows[CharacterRowList[i]];
        for (int l = Grid; l <= Gloves; ++l)
            for (int n = l + 1; n <= Gloves; ++n)
                if (TestParts(RectOf(row.Parts[l]), RectOf(row.Parts[n]), true)) {
                    AddWarning(row, WarningBit::Overlaps);
                    row.Overlap[l - 1] = true;
                    row.Overlap[n - 1] = true;
                }
    }
}

void CheckGridCover(InventoryTable& table) {
    for (int i = 0; i < GridRowsChecked(table); ++i)
        if (!GridCovered(table, GridRowList[i]))
            AddWarning(table.Rows[GridRowList[i]], WarningBit::GridNotCovered);
}

bool Inside(const PartRect& a, int64_t x, int64_t y) {
    return a.Left <= x && x <= a.Right && a.Top <= y && y <= a.Bottom;
}

} // namespace

int GridRowsChecked(const InventoryTable& table) {
    return table.Classic ? ClassicRowCount : int(GridRowList.size());
}

int CharacterRowsChecked(const InventoryTable& table) {
    return table.Classic ? 5 : int(CharacterRowList.size());
}

PartRect RectOf(const TablePart& part) {
    return {part.Left, part.Right, part.Top, part.Bottom};
}

bool TestParts(const PartRect& a, const PartRect& b, bool anyCorner) {
    if (!anyCorner) return Inside(a, b.Left, b.Top) && Inside(a, b.Right, b.Bottom);
    return Inside(a, b.Left, b.Top) || Inside(a, b.Right, b.Top) || Inside(a, b.Left, b.Bottom) ||
           Inside(a, b.Right, b.Bottom);
}

int GridCoverShrink(const InventoryTable& table, int row) {
    if (table.Classic) return row <= 4 ? 1 : 0;
    int low = row % 16;
    bool classOrBank = low <= 4 || low == 8 || low == 12 || low == 14 || low == 15;
    return classOrBank ? 1 : 0;
}

bool GridCovered(const InventoryTable& table, int row) {
    const auto& m = table.Rows[row].Parts[Main];
    const auto& g = table.Rows[row].Parts[Grid];
    // 64-bit so that hostile edges from a file cannot overflow the differences.
    int64_t d = GridCoverShrink(table, row);
    int64_t w = int64_t(g.Right) - g.Left;
    int64_t h = int64_t(g.Bottom) - g.Top;
    return w == int64_t(m.Width) * g.Width - d && h == int64_t(m.Height) * g.Height - d;
}

void ClearWarnings(InventoryTable& table) {
    table.GridSizes.fill({0, 0});
    table.RowWarned.fill(false);
    for (auto& row : table.Rows) {
        row.Warnings = 0;
        row.Overlap.fill(false);
    }
}

void CheckLayout(InventoryTable& table) {
    ClearWarnings(table);
    CheckNoGrid(table);
    CheckGridSizes(table);
    CheckUnclickable(table);
    CheckOverlaps(table);
    CheckGridCover(table);
    for (int r = 0; r < RowCount; ++r)
        table.RowWarned[r] = table.Rows[r].Warnings != 0;
}

int ClassIndexOfRow(int row) {
    if (row >= 0 && row <= 4) return row;
    if (row == 14 || row == 15) return row - 9;
    if (row >= 16 && row <= 20) return row - 16;
    if (row == 30 || row == 31) return row - 25;
    return -1;
}
