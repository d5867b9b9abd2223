#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/document/inventory_table.h"

// What differs between two tables, named as table A spells its rows and columns.

struct CellDifference {
    std::string Row;    // A's name of the row
    std::string Column; // A's name of the column
    std::string A;      // the cell's text in each table; empty where that table has none
    std::string B;
    int TableRow = -1; // the table row, or -1 for a row after the known ones
    int Part = -1;     // the part a value cell belongs to, or -1 for a name or extra cell
    bool operator==(const CellDifference&) const = default;
};

struct TableDifferences {
    std::vector<CellDifference> Cells;
    std::vector<std::string> OnlyInA; // row names as A spells them
    std::vector<std::string> OnlyInB; // row names as B spells them

    bool Same() const { return Cells.empty() && OnlyInA.empty() && OnlyInB.empty(); }
};

struct DiffSide;

// A table split once as the comparison reads it: the other side of a comparison that is run
// again after every edit of the document, while this table stays as it is.
class DiffReady {
public:
    explicit DiffReady(const InventoryTable& table);
    ~DiffReady();
    DiffReady(DiffReady&&) noexcept;
    DiffReady& operator=(DiffReady&&) noexcept;
    const DiffSide& Side() const { return *side_; }

private:
    std::unique_ptr<DiffSide> side_;
};

// Rows are matched by the table row each reader placed them in, so tables of different
// row sets compare where they share panels and a renamed row still matches; rows after the
// known ones are matched by name, in order. Values compare by what they read as, so line
// ends and number spellings never differ; extra cells and row names compare as text (names
// as the reader compares them). Each table is compared as its save would write it.
TableDifferences DiffTables(const InventoryTable& a, const InventoryTable& b);
TableDifferences DiffTables(const InventoryTable& a, const DiffReady& b);

// The report's lines, as `table diff` prints them: "row 'R', column 'C': 'a' in A, 'b' in B"
// and "only in A: row 'R'".
std::string DifferenceLine(const CellDifference& cell);
std::string OnlyInLine(char side, const std::string& row);
