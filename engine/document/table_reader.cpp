#include "engine/document/table_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/document/escaped_text.h"
#include "engine/document/row_names.h"
#include "engine/document/row_set.h"
#include "engine/document/table_lines.h"

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Whether the text's NULs are exactly its bytes at one parity: 1 for UTF-16 little-endian
// text of the characters a table holds, 0 for big-endian.
bool NulsExactlyAt(std::string_view text, size_t parity) {
    for (size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '\0') != (i % 2 == parity)) return false;
    return true;
}

bool IsUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
    return text.size() >= 2 && (NulsExactlyAt(text, 0) || NulsExactlyAt(text, 1));
}

// The file's line number of the byte at offset.
size_t LineNumberAt(std::string_view text, size_t offset) {
    LineCursor cursor(text);
    size_t number = 0;
    for (size_t next = 0; auto line = cursor.Next(); ++number) {
        next += line->Text.size() + line->End.size();
        if (next > offset) break;
    }
    return number;
}

std::string LineLabel(size_t number) {
    return "line " + std::to_string(number + 1);
}

std::string CellLabel(size_t line, int value) {
    return LineLabel(line) + ", column " + std::to_string(value + 2) + " (" +
           std::string(ColumnNamesExpansion[size_t(value) + 1]) + ")";
}

// Enough of a cell to recognise it, within one line of a message.
std::string Quoted(std::string_view text) {
    return QuotedText(text, '\'', 40);
}

std::string CellProblemText(std::string_view text, CellProblem problem) {
    switch (problem) {
    case CellProblem::Quoted:
        return Quoted(text) + " is in quotes; a table cell holds the bare number";
    case CellProblem::Fraction:
        return Quoted(text) + " is not a whole number";
    case CellProblem::OutOfRange:
        return Quoted(text) + " is beyond the 32-bit range";
    default:
        return Quoted(text) + " is not a number";
    }
}

std::string MissingRowsText(const MissingRows& missing) {
    std::string names;
    for (size_t i = 0; i < missing.Rows.size(); ++i)
        names += (i == 0 ? "" : ", ") + std::string(RowName(missing.Rows[i]));
    return "The table lacks " + std::to_string(missing.Rows.size()) + " of " +
           std::string(missing.SetName) + ": " + names + ".";
}

std::string CutShortText(size_t line) {
    return "The file looks cut short: its last line (" + LineLabel(line) +
           ") has fewer cells than the line before it and no line end.";
}

class TableParser {
public:
    TableParser(InventoryTable& table, std::string_view text) : table_(table), text_(text) {}

    void Run() {
        RefuseBytesThatAreNoText();
        auto source = std::make_shared<TableSource>();
        if (text_.starts_with(Utf8Bom)) {
            source->ByteOrderMark = Utf8Bom;
            text_.remove_prefix(Utf8Bom.size());
        }
        TableLines lines = SplitTableLines(text_);
        RefuseLineWithoutValues(lines.Unvalued);
        std::string shapeProblem = PlaceRows(lines);
        ClearTable(table_);
        table_.Clamps.clear();
        // Every cell is read before the shape is judged, so a bad cell is named first.
        for (size_t index : lines.RowLines)
            if (lines.Lines[index].Kind == SourceLineKind::Row) ReadRowLine(lines.Lines[index]);
        if (!shapeProblem.empty()) throw TableShapeError(shapeProblem);
        SetUsedFlagsAfterRead(table_, rowsRead_);
        table_.FileWarnings = FileWarnings(lines);
        source->Lines = std::move(lines.Lines);
        table_.Source.Layout = std::move(source);
    }

private:
    void RefuseBytesThatAreNoText() const {
        if (IsUtf16(text_)) Fail("the file is saved as UTF-16; save it as plain text");
        if (size_t nul = text_.find('\0'); nul != std::string_view::npos)
            Fail("the file is not a text table: " + LineLabel(LineNumberAt(text_, nul)) +
                 " holds a NUL byte");
    }

    static void RefuseLineWithoutValues(const std::optional<LineWithoutValues>& line) {
        if (!line) return;
        if (line->Text.empty())
            Fail(LineLabel(line->Number) + " is blank; only the last lines may be");
        Fail(LineLabel(line->Number) + ": " + Quoted(line->Text) + " has no values");
    }

    // Gives each row line its table row; the problem when the rows cannot be placed.
    std::string PlaceRows(TableLines& lines) {
        if (auto named = RowsByName(lines)) {
            for (size_t r = 0; r < lines.RowLines.size(); ++r)
                lines.Lines[lines.RowLines[r]].Row = (*named)[r];
            rowsRead_ = *named;
            readByName_ = true;
            table_.Classic = std::all_of(named->begin(), named->end(),
                                         [](int row) { return row < ClassicRowCount; }) &&
                             named->size() == size_t(ClassicRowCount);
            return {};
        }
        const size_t count = lines.RowLineCount;
        if (count != size_t(ClassicRowCount) && count < size_t(RowCount))
            return UnplacedRowsText(lines);
        table_.Classic = count == size_t(ClassicRowCount);
        for (size_t r = 0; r < lines.RowLines.size(); ++r) {
            auto& line = lines.Lines[lines.RowLines[r]];
            if (r < size_t(RowCount)) {
                line.Row = int(r);
                rowsRead_.push_back(int(r));
            } else {
                line.Kind = SourceLineKind::Extra;
            }
        }
        return {};
    }

    static std::string_view RowLineName(const TableLines& lines, size_t index) {
        return FirstCell(lines.Lines[index].Text);
    }

    // The rows the names stand for, when every name is known, none is given twice and the
    // rows are not the game's own in the game's order (those are read by position).
    static std::optional<std::vector<int>> RowsByName(const TableLines& lines) {
        // More row lines than rows cannot all have a name of their own.
        if (lines.RowLines.empty() || lines.RowLineCount > lines.RowLines.size())
            return std::nullopt;
        std::vector<int> rows;
        for (size_t index : lines.RowLines) {
            auto known = KnownRowIndex(RowLineName(lines, index));
            if (!known || std::find(rows.begin(), rows.end(), *known) != rows.end())
                return std::nullopt;
            rows.push_back(*known);
        }
        bool standardOrder =
            rows.size() == size_t(ClassicRowCount) || rows.size() == size_t(RowCount);
        for (size_t r = 0; r < rows.size(); ++r)
            standardOrder = standardOrder && rows[r] == int(r);
        if (standardOrder) return std::nullopt;
        return rows;
    }

    static std::string UnplacedRowsText(const TableLines& lines) {
        std::string text = std::to_string(lines.RowLineCount) +
                           " row lines: a table read by position has 12 (classic) or 32 or "
                           "more (expansion)";
        if (std::string named = UnplacedNamesText(lines); !named.empty())
            return text + "; read by name, " + named;
        if (lines.RowLines.size() > size_t(ClassicRowCount)) {
            size_t first = lines.RowLines[size_t(ClassicRowCount)];
            text += "; the rows from " + LineLabel(lines.Lines[first].Number) + " (" +
                    Quoted(RowLineName(lines, first)) + ") on cannot be placed";
        }
        return text;
    }

    // For rows that are mostly named by the game's names, the ones no name places.
    static std::string UnplacedNamesText(const TableLines& lines) {
        std::vector<std::string> problems;
        std::vector<std::pair<int, size_t>> placed;
        for (size_t index : lines.RowLines) {
            auto name = RowLineName(lines, index);
            auto known = KnownRowIndex(name);
            const size_t number = lines.Lines[index].Number;
            auto same = std::find_if(placed.begin(), placed.end(),
                                     [&](const auto& p) { return known && p.first == *known; });
            if (!known)
                problems.push_back(Quoted(name) + " (" + LineLabel(number) +
                                   ") is no row name the tables know");
            else if (same != placed.end())
                problems.push_back(Quoted(name) + " (" + LineLabel(number) + ") names the row " +
                                   LineLabel(same->second) + " already has");
            else
                placed.emplace_back(*known, number);
        }
        if (placed.size() <= problems.size()) return {};
        std::string text;
        for (size_t i = 0; i < problems.size(); ++i)
            text += (i == 0 ? "" : i + 1 == problems.size() ? " and " : ", ") + problems[i];
        return text;
    }

    void ReadRowLine(SourceLine& line) {
        auto cells = SplitRowCells(line.Text);
        const int values = int(std::min(cells.size() - 1, size_t(ValuesPerRow)));
        // A line may stop after a size, never after an edge: that line was cut.
        if (values < ValuesPerRow && !IsSizeColumn(values - 1))
            Fail(CellLabel(line.Number, values - 1) + ": the line ends after an edge value");
        for (int k = 0; k < values; ++k) {
            std::string_view text = cells[size_t(k) + 1];
            CellReading reading = ReadCellText(text);
            if (reading.Problem != CellProblem::None)
                Fail(CellLabel(line.Number, k) + ": " + CellProblemText(text, reading.Problem));
            if (line.Row >= 0) line.ReadValues[size_t(k)] = StoreValue(line.Row, k, reading.Value);
        }
    }

    // Stores value k of a row; returns what the table holds for it.
    int32_t StoreValue(int rowIndex, int k, int32_t value) {
        TablePart& part = table_.Rows[size_t(rowIndex)].Parts[size_t(k / ValuesPerPart)];
        int field = k % ValuesPerPart;
        if (!IsSizeColumn(k)) {
            int32_t* edges[] = {&part.Left, &part.Right, &part.Top, &part.Bottom};
            *edges[field] = value;
            return value;
        }
        uint8_t kept = ClampToSize(value);
        (field == 4 ? part.Width : part.Height) = kept;
        // -1 is how the game writes a size that is not there; anything else out of range
        // is a value the user should hear about.
        if (kept != value && value != -1)
            table_.Clamps.push_back({rowIndex, k / ValuesPerPart, field == 5, value, kept});
        return kept;
    }

    // What the rows and the last line say about the file as a whole.
    std::vector<std::string> FileWarnings(const TableLines& lines) const {
        std::vector<std::string> warnings;
        if (lines.CutShortLine) warnings.push_back(CutShortText(*lines.CutShortLine));
        if (readByName_)
            if (auto missing = RowsMissingFromEverySet(rowsRead_))
                warnings.push_back(MissingRowsText(*missing));
        return warnings;
    }

    [[noreturn]] static void Fail(const std::string& problem) { throw TableReadError(problem); }

    InventoryTable& table_;
    std::string_view text_;
    std::vector<int> rowsRead_;
    bool readByName_ = false;
};

} // namespace

void ReadTable(InventoryTable& table, std::span<const uint8_t> bytes) {
    TableParser(table, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
        .Run();
}
