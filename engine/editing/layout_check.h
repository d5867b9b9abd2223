#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/document/inventory_table.h"
#include "engine/document/row_set.h"

// Warning kinds of the layout check, as bits of TableRow::Warnings.
enum class WarningBit : uint8_t {
    Overlaps = 1,
    Unclickable = 2,
    InvalidGridSize = 4,
    NoGrid = 8,
    GridNotCovered = 16,
};

constexpr uint8_t BitOf(WarningBit bit) {
    return static_cast<uint8_t>(bit);
}
inline bool HasWarning(const TableRow& row, WarningBit bit) {
    return (row.Warnings & BitOf(bit)) != 0;
}
inline void AddWarning(TableRow& row, WarningBit bit) {
    row.Warnings |= BitOf(bit);
}
inline void RemoveWarning(TableRow& row, WarningBit bit) {
    row.Warnings &= uint8_t(~BitOf(bit));
}

// The rows the table has that the checks visit, in the game's row order: every row but
// the hirelings' for the grid checks, the class rows for the slot checks.
std::vector<int> GridRowsChecked(const InventoryTable& table);
std::vector<int> CharacterRowsChecked(const InventoryTable& table);

// An edge rectangle as the check reads it: Left, Right, Top, Bottom, all inclusive.
struct PartRect {
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t Top = 0;
    int32_t Bottom = 0;
};

PartRect RectOf(const TablePart& part);

// With anyCorner false: both the top-left and the bottom-right corner of b lie in a.
// With anyCorner true: at least one of the four corners of b lies in a.
bool TestParts(const PartRect& a, const PartRect& b, bool anyCorner);

// How many pixels less than columns x cell width the grid rectangle of a row spans (1 for
// the classes and bank pages, 0 for merchant, trade and the rest), for this kind of table.
int GridCoverShrink(const InventoryTable& table, int row);

// Whether the grid rectangle of a row matches its cells under the row's rule.
bool GridCovered(const InventoryTable& table, int row);

// The right and bottom edges that make the grid cover its cells by GridCovered's rule.
struct GridCoverEdges {
    int64_t Right = 0;
    int64_t Bottom = 0;
};
GridCoverEdges CoverEdgesOf(const InventoryTable& table, int row);

// Why a repair must not give the row those edges, or empty: they would end outside the game's
// screen at the row's resolution, or the cells come from a size the reader had to clamp.
std::string GridCoverProblem(const InventoryTable& table, int row);

void ClearWarnings(InventoryTable& table);

// Recomputes every warning result of the table; touches nothing else.
void CheckLayout(InventoryTable& table);
