#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The layout of the file a table was read from, kept so that a save changes nothing the
// user did not edit: every line with its own line end, the byte-order mark, and which
// lines hold which table rows.

enum class SourceLineKind {
    Header,    // the first line, kept as it was
    Row,       // a row line read into the table
    Separator, // a line whose first cell is "Expansion"
    Extra,     // a row line after the last known row, kept as it is
    Trailing,  // a line without any TAB at the end of the file (blank lines and the like)
};

struct SourceLine {
    SourceLineKind Kind = SourceLineKind::Row;
    int Row = -1;     // the table row of a Row line
    std::string Text; // without its line end
    std::string End;  // "\r\n", "\n", "\r", a run of CRs before an LF, or "" at the end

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

// Splits a file's text into lines. A line ends at LF, at a run of CRs followed by an LF
// (one line end, as spreadsheets write it) or at a CR; the last line may have no end.
std::vector<SourceLine> SplitSourceLines(std::string_view text);

std::vector<std::string_view> SplitCells(std::string_view line);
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
