#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/document/constants.h"

// The layout of the file a table was read from, kept so that a save changes nothing the
// user did not edit: every line with its own line end, the byte-order mark, and which
// lines hold which table rows.

enum class SourceLineKind {
    Header,    // the first line, kept as it was
    Row,       // a row line read into the table
    Separator, // lines whose first cell is "Expansion"
    Extra,     // row lines after the last known row, kept as they are
    Trailing,  // the lines without any TAB at the end of the file (blank lines and the like)
};

// A Header or Row entry is one line. Any other entry is one line or a run of consecutive
// lines kept as they are: a file of millions of blank lines costs one entry, not millions.
struct SourceLine {
    SourceLineKind Kind = SourceLineKind::Row;
    int Row = -1;      // the table row of a Row line
    size_t Number = 0; // the file's line number of the (first) line, 0 for the first line
    std::string Text;  // without its (last) line end; a run keeps the ends between its lines
    std::string End;   // "\r\n", "\n", "\r", a run of CRs before an LF, or "" at the end
    // What a Row line's values read as (0 for the values it lacks): a row still holding
    // them is written back as its line was, without looking at a cell.
    std::array<int32_t, ValuesPerRow> ReadValues{};

    bool operator==(const SourceLine&) const = default;
};

struct TableSource {
    std::string ByteOrderMark;
    std::vector<SourceLine> Lines;

    bool operator==(const TableSource&) const = default;
};

// Shared by every copy of a table (the history, the restore after a failed read); equal
// when both hold the same layout or both hold none.
struct SourceRef {
    std::shared_ptr<const TableSource> Layout;

    bool operator==(const SourceRef& other) const;
};

// One line of a text, without its line end, and that end.
struct TextLine {
    std::string_view Text;
    std::string_view End;
};

// Walks a text line by line, each byte once. A line ends at LF, at a run of CRs followed
// by an LF (one line end, as spreadsheets write it) or at a CR; the last line may have no
// end.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    std::optional<TextLine> Next();

private:
    size_t EndLength(size_t at);

    std::string_view text_;
    size_t at_ = 0;
    // The end of the last run of CRs seen that no LF follows: each CR before it ends a line.
    size_t loneCrsEnd_ = 0;
};

// The row lines of the Extra entries, one by one, without the separator lines among them.
std::vector<std::string_view> ExtraRowLines(const TableSource& source);

// Whether a line (not the first) is a separator line: its first cell is "Expansion".
bool IsSeparatorLine(std::string_view line);

// A row line's cells: its name, its values up to the 72 a row has and, when more follows,
// the rest of the line (surplus cells with the TABs between them) as one last cell. So a
// line of any length costs at most 74 cells.
class RowCells {
public:
    static constexpr size_t MostCells = 1 + size_t(ValuesPerRow) + 1;
    size_t size() const { return count_; }
    std::string_view operator[](size_t i) const { return cells_[i]; }
    std::string_view front() const { return cells_[0]; }
    std::string_view back() const { return cells_[count_ - 1]; }
    void push_back(std::string_view cell) { cells_[count_++] = cell; }

private:
    std::array<std::string_view, MostCells> cells_;
    size_t count_ = 0;
};
RowCells SplitRowCells(std::string_view line);
// The line's first cell (its row name), without splitting the rest.
std::string_view FirstCell(std::string_view line);

// What a value cell's text reads as: spaces around the number are ignored and an empty
// cell is 0; otherwise the strict integer conversion.
enum class CellProblem { None, Quoted, Fraction, OutOfRange, NotANumber };
struct CellReading {
    int32_t Value = 0;
    CellProblem Problem = CellProblem::None;
};
CellReading ReadCellText(std::string_view text);

// A Width or Height cell keeps 0..255.
uint8_t ClampToSize(int32_t value);

// Value k (0..71) of a line's 72: fields 4 and 5 of every part are sizes.
inline bool IsSizeColumn(int value) {
    return value % 6 >= 4;
}
