#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/document/inventory_table.h"

// The warnings list as a tree the window shows node for node. Each node carries two
// signed bytes: first the lines about the file as a whole (FileNoteRowByte, 0), then row
// nodes (RowNodeByte(row), 0), problem lines (row, 0), the "Overlaps." node (-1, 0), each
// overlapping part under it (row, part), and after the rows one line per size the reader
// clamped (row, part).
struct WarningNode {
    std::string Text;
    int8_t RowByte = 0;
    int8_t PartByte = 0;
    std::vector<WarningNode> Children;
    std::string Explanation; // what the line means and how to mend it, in one line
};

struct WarningTree {
    std::vector<WarningNode> Nodes; // top level: one per warned row, in row order
    int Count = 0;                  // problem lines and overlapping parts
    std::string Caption;            // "Warnings (n)" or "Warnings"
};

// Row byte of no node, remembered when nothing was selected.
constexpr int NoSelectedRowByte = -9;
// Row byte of the lines about the file as a whole, which name no row.
constexpr int FileNoteRowByte = -2;

constexpr int RowNodeByte(int row) {
    return -row - 10;
}

// Row byte of the "Differences" node and of its lines that name no panel.
constexpr int DifferencesNodeByte = -3;
// Row bytes of the difference lines of a row: their part byte 0 selects the main part,
// where a warning line's 0 leaves the part as it is, and -1 leaves it.
constexpr int DifferenceRowBase = 64;
constexpr int DifferenceRowByte(int row) {
    return row + DifferenceRowBase;
}

// A clamped size as its line says it after the row's name: "Grid Width 446 read as 255."
std::string ClampText(const ClampedValue& clamp);

// Builds the tree from the warning results of the last CheckLayout, rows in the game's
// order.
WarningTree FillWarningTree(const InventoryTable& table);

// The first node, walking in display order, whose row byte is rowByte: the node to
// select after a rebuild. The path lists child indexes from the top level down.
std::optional<std::vector<int>> FindNodeToReselect(const WarningTree& tree, int rowByte);

// The choosers of the main window: game 0 Classic / 1 Expansion, resolution 0 640x480 /
// 1 800x600, panel the index in the panel list, part the PartKind index.
struct ChooserState {
    int Game = 1;
    int Resolution = 0;
    int Panel = 0;
    int Part = 0;
    bool operator==(const ChooserState&) const = default;
};

// The choosers after a double click on a node with these data bytes, or nothing for a
// node that names no row of the table and part (row nodes, "Overlaps.", "Differences").
std::optional<ChooserState> WarningTarget(const InventoryTable& table, int rowByte, int partByte,
                                          const ChooserState& now);
