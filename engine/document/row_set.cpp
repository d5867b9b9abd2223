#include "engine/document/row_set.h"

#include <algorithm>

const std::array<int, TableRowCount> GameRowOrder = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, WarlockRow,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, Warlock2Row};

const std::array<int, ClassCount> ClassRowList = {0, 1, 2, 3, 4, 14, 15, WarlockRow};

namespace {

bool HasExactly(const InventoryTable& table, int count) {
    for (int row = 0; row < TableRowCount; ++row)
        if (HasRow(table, row) != (row < count)) return false;
    return true;
}

} // namespace

bool HasRow(const InventoryTable& table, int row) {
    return row >= 0 && row < TableRowCount && table.Rows[size_t(row)].Used;
}

TableProfile ProfileOf(const InventoryTable& table) {
    if (HasExactly(table, ClassicRowCount)) return TableProfile::Classic;
    if (HasExactly(table, RowCount)) return TableProfile::Expansion;
    return TableProfile::Resurrected;
}

std::string_view ProfileWord(TableProfile profile) {
    constexpr std::string_view words[] = {"classic", "expansion", "resurrected"};
    return words[static_cast<int>(profile)];
}

std::string_view ProfileTitle(TableProfile profile) {
    constexpr std::string_view titles[] = {"Classic", "Expansion", "Resurrected"};
    return titles[static_cast<int>(profile)];
}

std::vector<int> RowsInFileOrder(const InventoryTable& table) {
    std::vector<int> rows;
    if (table.Source.Layout) {
        for (const SourceLine& line : table.Source.Layout->Lines)
            if (line.Kind == SourceLineKind::Row && HasRow(table, line.Row))
                rows.push_back(line.Row);
        return rows;
    }
    for (int row : GameRowOrder)
        if (HasRow(table, row)) rows.push_back(row);
    return rows;
}

std::vector<int> PanelRows(const InventoryTable& table, LayoutMode mode) {
    std::vector<int> rows;
    for (int row : RowsOfLayoutMode(mode))
        if (HasRow(table, row)) rows.push_back(row);
    return rows;
}

int ClassIndexOfRow(int row) {
    for (int k = 0; k < ClassCount; ++k)
        if (row == ClassRowList[size_t(k)] || row == OtherResolutionRow(ClassRowList[size_t(k)]))
            return k;
    return -1;
}

std::vector<int> ClassRowsOf(const InventoryTable& table, int k) {
    std::vector<int> rows;
    if (k < 0 || k >= ClassCount) return rows;
    for (int row : {ClassRowList[size_t(k)], OtherResolutionRow(ClassRowList[size_t(k)])})
        if (HasRow(table, row)) rows.push_back(row);
    return rows;
}

std::vector<int> TableClasses(const InventoryTable& table) {
    std::vector<int> classes;
    for (int k = 0; k < ClassCount; ++k)
        if (!ClassRowsOf(table, k).empty()) classes.push_back(k);
    return classes;
}

std::vector<int> ClassRowsAt(const InventoryTable& table, bool lowRes) {
    std::vector<int> rows;
    for (int row : ClassRowList) {
        int atResolution = lowRes ? row : OtherResolutionRow(row);
        if (HasRow(table, atResolution)) rows.push_back(atResolution);
    }
    return rows;
}
