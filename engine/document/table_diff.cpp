/*
 * Compares two inventory tables cell by cell and reports the differences in A's names of rows and
 * columns. Each table is composed to the bytes its save would write and read back, so both sides
 * are split from the same layout: a header, rows indexed by table row, the file order of those
 * rows, and the extra row lines. Comparison splits A afresh on each run and borrows B's split
 * side, which DiffReady keeps so an unchanged table is split only once. Rows pair by table row and
 * extra rows by name; the result holds cell differences plus the rows only one side has.
 */
#include "engine/document/table_diff.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/document/escaped_text.h"
#include "engine/document/row_names.h"
#include "engine/document/row_set.h"
#include "engine/document/table_reader.h"
#include "engine/document/table_writer.h"

namespace {

using Cells = std::vector<std::string_view>;

} // namespace

// One table as its save writes it, split into the lines the comparison needs.
struct DiffSide {
    std::shared_ptr<const TableSource> Layout;
    bool Classic = false;
    Cells Header;
    std::array<Cells, TableRowCount> Rows;
    std::vector<int> RowOrder;
    std::vector<Cells> Extras;
};

namespace {

// Every cell, extra ones apart: they are compared and named one by one.
Cells SplitCells(std::string_view line) {
    Cells cells;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

// Reading the composed bytes back gives any table, edited or compiled-in, a file layout.
DiffSide SideOf(const InventoryTable& table) {
    InventoryTable written;
    ReadTable(written, ComposeTable(table));
    DiffSide side;
    side.Layout = written.Source.Layout;
    side.Classic = written.Classic;
    // Row lines without a table row sit in Extra runs and come in through ExtraRowLines, which
    // also drops separator lines inside those runs.
    for (const auto& line : side.Layout->Lines) {
        if (line.Kind == SourceLineKind::Header) side.Header = SplitCells(line.Text);
        if (line.Kind != SourceLineKind::Row) continue;
        side.Rows[size_t(line.Row)] = SplitCells(line.Text);
        side.RowOrder.push_back(line.Row);
    }
    for (std::string_view extra : ExtraRowLines(*side.Layout))
        side.Extras.push_back(SplitCells(extra));
    return side;
}

std::string_view CellAt(const Cells& cells, size_t i) {
    return i < cells.size() ? cells[i] : std::string_view();
}

// The header's own cell comes first, then the built-in names for the table's kind, then a 1-based
// number, so index 40 with no name gives "column 41".
std::string ColumnName(const DiffSide& side, size_t i) {
    if (!CellAt(side.Header, i).empty()) return std::string(side.Header[i]);
    const auto& names = side.Classic ? ColumnNamesClassic : ColumnNamesExpansion;
    if (i < names.size()) return std::string(names[i]);
    return "column " + std::to_string(i + 1);
}

class Comparison {
public:
    // Only A is split here; b_ refers to B's split side, so that DiffSide must outlive Run.
    Comparison(const InventoryTable& a, const DiffSide& b) : a_(SideOf(a)), b_(b) {}

    TableDifferences Run() {
        for (int row : a_.RowOrder) {
            // SplitCells always yields at least one cell, so an empty entry means that side placed
            // no line in this table row.
            if (b_.Rows[size_t(row)].empty())
                result_.OnlyInA.emplace_back(FirstCell(a_.Rows[size_t(row)]));
            else
                CompareRow(a_.Rows[size_t(row)], b_.Rows[size_t(row)], row);
        }
        for (int row : b_.RowOrder)
            if (a_.Rows[size_t(row)].empty())
                result_.OnlyInB.emplace_back(FirstCell(b_.Rows[size_t(row)]));
        CompareExtras();
        // Moves the result out, so each Comparison runs once.
        return std::move(result_);
    }

private:
    static std::string_view FirstCell(const Cells& cells) { return CellAt(cells, 0); }

    void CompareRow(const Cells& a, const Cells& b, int row) {
        // A differing name is reported at column 0 with part -1; names match by SameRowName, not
        // by exact text.
        if (!SameRowName(FirstCell(a), FirstCell(b))) Add(a, 0, b, row, -1);
        // Cell i holds value i-1, so cells 1 to ValuesPerPart form part 0 and cell ValuesPerPart+1
        // starts part 1.
        for (size_t i = 1; i <= size_t(ValuesPerRow); ++i)
            if (ReadCellText(CellAt(a, i)).Value != ReadCellText(CellAt(b, i)).Value)
                Add(a, i, b, row, int(i - 1) / ValuesPerPart);
        CompareTexts(a, b, ValuesPerRow + 1, row);
    }

    void CompareTexts(const Cells& a, const Cells& b, size_t from, int row) {
        // Runs to the longer line, so a cell only one side has is reported against empty text on
        // the other.
        for (size_t i = from; i < std::max(a.size(), b.size()); ++i)
            if (CellAt(a, i) != CellAt(b, i)) Add(a, i, b, row, -1);
    }

    // Extra rows pair up by name: the n-th of a name in A with the n-th of it in B.
    void CompareExtras() {
        // Pairing is greedy in A's order: each A row takes the first still-unpaired B row of its
        // name, so two rows named X on each side pair first with first and second with second.
        std::vector<bool> pairedInB(b_.Extras.size(), false);
        for (const auto& a : a_.Extras) {
            auto match = std::find_if(b_.Extras.begin(), b_.Extras.end(), [&](const Cells& b) {
                // find_if hands over the element itself, so its index is taken from its address
                // within the vector.
                return !pairedInB[size_t(&b - b_.Extras.data())] &&
                       SameRowName(FirstCell(a), FirstCell(b));
            });
            if (match == b_.Extras.end()) {
                result_.OnlyInA.emplace_back(FirstCell(a));
                continue;
            }
            pairedInB[size_t(match - b_.Extras.begin())] = true;
            // Paired extra rows compare every cell after the name as text, with table row -1.
            CompareTexts(a, *match, 1, -1);
        }
        for (size_t i = 0; i < b_.Extras.size(); ++i)
            if (!pairedInB[i]) result_.OnlyInB.emplace_back(FirstCell(b_.Extras[i]));
    }

    void Add(const Cells& a, size_t i, const Cells& b, int row, int part) {
        result_.Cells.push_back({.Row = std::string(FirstCell(a)),
                                 .Column = ColumnName(a_, i),
                                 .A = std::string(CellAt(a, i)),
                                 .B = std::string(CellAt(b, i)),
                                 .TableRow = row,
                                 .Part = part});
    }

    DiffSide a_;
    const DiffSide& b_;
    TableDifferences result_;
};

std::string Quoted(const std::string& text) {
    return QuotedText(text, '\'');
}

} // namespace

// DiffSide is held through a pointer so the header needs only its declaration; a move hands over
// the split side unchanged.
DiffReady::DiffReady(const InventoryTable& table)
    : side_(std::make_unique<DiffSide>(SideOf(table))) {}
DiffReady::~DiffReady() = default;
DiffReady::DiffReady(DiffReady&&) noexcept = default;
DiffReady& DiffReady::operator=(DiffReady&&) noexcept = default;

TableDifferences DiffTables(const InventoryTable& a, const DiffReady& b) {
    return Comparison(a, b.Side()).Run();
}

TableDifferences DiffTables(const InventoryTable& a, const InventoryTable& b) {
    // The temporary DiffReady lives until the full expression ends, which covers the whole run
    // that refers to its side.
    return DiffTables(a, DiffReady(b));
}

std::string DifferenceLine(const CellDifference& cell) {
    return "row " + Quoted(cell.Row) + ", column " + Quoted(cell.Column) + ": " + Quoted(cell.A) +
           " in A, " + Quoted(cell.B) + " in B";
}

std::string OnlyInLine(char side, const std::string& row) {
    return std::string("only in ") + side + ": row " + Quoted(row);
}
