#include "engine/editing/warning_tree.h"

#include <cstdio>

#include "engine/editing/layout_check.h"

namespace {

WarningNode Line(std::string text, int row, int part = 0) {
    return {std::move(text), int8_t(row), int8_t(part), {}};
}

std::string InvalidGridSizeText(const InventoryTable& table, int row) {
    const auto& m = table.Rows[row].Part(PartKind::main);
    int k = ClassIndexOfRow(row);
    auto [columns, rows] = k >= 0 ? table.GridSizes[k] : std::pair<int32_t, int32_t>{0, 0};
    char text[96];
    std::snprintf(text, sizeof text, "Invalid grid size (%dx%d). Must be %dx%d.", int(m.Width),
                  int(m.Height), int(columns), int(rows));
    return text;
}

WarningNode OverlapsNode(const TableRow& row, int r, int& count) {
    WarningNode node = Line("Overlaps.", -1);
    for (int p = 1; p < PartCount; ++p)
        if (row.Overlap[p - 1]) {
            node.Children.push_back(Line(std::string(PartDisplayNames[p]), r, p));
            ++count;
        }
    return node;
}

WarningNode RowNode(const InventoryTable& table, int r, int& count) {
    const TableRow& row = table.Rows[r];
    WarningNode node = Line(std::string(RowName(r)), -r - 10);
    auto add = [&](WarningBit bit, std::string text) {
        if (!HasWarning(row, bit)) return;
        node.Children.push_back(Line(std::move(text), r));
        ++count;
    };
    add(WarningBit::NoGrid, "No grid.");
    add(WarningBit::InvalidGridSize, InvalidGridSizeText(table, r));
    add(WarningBit::Unclickable, "Unclickable area.");
    add(WarningBit::GridNotCovered, "Grid not covered.");
    if (HasWarning(row, WarningBit::Overlaps)) node.Children.push_back(OverlapsNode(row, r, count));
    return node;
}

bool FindIn(const std::vector<WarningNode>& nodes, int rowByte, std::vector<int>& path) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        path.push_back(int(i));
        if (nodes[i].RowByte == rowByte || FindIn(nodes[i].Children, rowByte, path)) return true;
        path.pop_back();
    }
    return false;
}

} // namespace

WarningTree FillWarningTree(const InventoryTable& table) {
    WarningTree tree;
    int rows = table.Classic ? ClassicRowCount : RowCount;
    for (int r = 0; r < rows; ++r)
        if (table.RowWarned[r]) tree.Nodes.push_back(RowNode(table, r, tree.Count));
    tree.Caption = tree.Count > 0 ? "Warnings (" + std::to_string(tree.Count) + ")" : "Warnings";
    return tree;
}

std::optional<std::vector<int>> FindNodeToReselect(const WarningTree& tree, int rowByte) {
    std::vector<int> path;
    if (FindIn(tree.Nodes, rowByte, path)) return path;
    return std::nullopt;
}

std::optional<ChooserState> WarningTarget(int rowByte, int partByte, const ChooserState& now) {
    if (rowByte < 0 || rowByte >= RowCount || partByte < 0 || partByte >= PartCount)
        return std::nullopt;
    ChooserState next = now;
    next.Resolution = rowByte > 15 ? 1 : 0;
    int c = rowByte > 15 ? rowByte - 16 : rowByte;
    if (c == 8 && next.Game == 1) next.Game = 0;
    if (c >= 12 && next.Game == 0) next.Game = 1;
    if (c > 7 && next.Game == 1) --c;
    next.Panel = c;
    if (partByte > 0) next.Part = partByte;
    return next;
}
