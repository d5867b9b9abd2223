/*
 * Builds the "Differences" node of the warnings list from a table comparison. Its children come in
 * a fixed order: the differing cells first, then the rows only in A, then the rows only in B. Each
 * cell line on a panel row carries that row's byte and the cell's part, so it can lead to the
 * panel; all other lines carry the Differences node's own byte. The node's text ends with the
 * child count, or ": none" when there are no children.
 */
#include "engine/editing/difference_list.h"

namespace {

// A cell whose TableRow is below 0 is on no panel row. Its line points at the Differences node
// instead, and its hint leaves out the double-click sentence.
WarningNode CellLine(const CellDifference& cell, const std::string& explanation) {
    const bool onPanel = cell.TableRow >= 0;
    return {DifferenceLine(cell),
            int8_t(onPanel ? DifferenceRowByte(cell.TableRow) : DifferencesNodeByte),
            int8_t(cell.Part),
            {},
            onPanel ? explanation + " Double click to show the panel and its part." : explanation};
}

// Rows on one side only carry part -1 and the node's own byte, so their lines name no part.
WarningNode OnlyInNode(char side, const std::string& row, const std::string& explanation) {
    return {OnlyInLine(side, row), int8_t(DifferencesNodeByte), -1, {}, explanation};
}

} // namespace

WarningNode DifferencesNode(const TableDifferences& differences, const std::string& comparedName) {
    const std::string sides = "A is the open table, B is " + comparedName + ".";
    WarningNode node{"Differences with " + comparedName,
                     int8_t(DifferencesNodeByte),
                     -1,
                     {},
                     "What differs between the open table and the one it is compared with, as "
                     "it stands now. " +
                         sides};
    for (const CellDifference& cell : differences.Cells)
        node.Children.push_back(CellLine(cell, sides));
    for (const std::string& row : differences.OnlyInA)
        node.Children.push_back(OnlyInNode('A', row, "Only the open table has this row."));
    for (const std::string& row : differences.OnlyInB)
        node.Children.push_back(OnlyInNode('B', row, "Only " + comparedName + " has this row."));
    // The count is taken once all children exist. For example, 3 cells and 1 row only in B give
    // "Differences with <name> (4)".
    node.Text +=
        node.Children.empty() ? ": none" : " (" + std::to_string(node.Children.size()) + ")";
    return node;
}
