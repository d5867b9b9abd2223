#include "engine/document/table_writer.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/file_bytes.h"
#include "engine/document/row_set.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";

// Value k (0..71) of a row, in file column order.
int32_t ValueAt(const TableRow& row, int k) {
    return PartField(row.Parts[size_t(k / ValuesPerPart)], k % ValuesPerPart);
}

using DecimalDigits = std::array<char, 12>;

// value's plain decimal, held in digits.
std::string_view DecimalText(int32_t value, DecimalDigits& digits) {
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return {digits.data(), size_t(end - digits.data())};
}

void AppendDecimal(std::string& out, int32_t value) {
    DecimalDigits digits;
    out += DecimalText(value, digits);
}

// A value as the game writes it: a size of 0 in an unused part is -1.
int32_t GameValue(const TableRow& row, int k) {
    int32_t value = ValueAt(row, k);
    if (IsSizeColumn(k) && value == 0 && !row.Parts[size_t(k / ValuesPerPart)].Used) return -1;
    return value;
}

// The cells are written into one buffer first: a cell is shorter than what appending a
// text to the file costs.
void AppendRow(std::string& out, int row, const TableRow& values) {
    out += RowName(row);
    std::array<char, size_t(ValuesPerRow) * (1 + DecimalDigits().size())> cells;
    char* at = cells.data();
    for (int k = 0; k < ValuesPerRow; ++k) {
        *at++ = '\t';
        at = std::to_chars(at, at + DecimalDigits().size(), GameValue(values, k)).ptr;
    }
    out.append(cells.data(), at);
    out += LineEnd;
}

void AppendSeparator(std::string& out) {
    out += RowNames[ClassicRowCount];
    out.append(ValuesPerRow, '\t');
    out += LineEnd;
}

// What a cell's text reads as, as the reader stores it.
int32_t StoredValue(std::string_view text, int k) {
    int32_t value = ReadCellText(text).Value;
    return IsSizeColumn(k) ? ClampToSize(value) : value;
}

// Whether a cell's text reads as value k of the table. Nearly every cell holds its value's
// plain decimal, which is compared as text; only the others are read again.
bool CellReadsAs(std::string_view text, int32_t value, int k) {
    DecimalDigits digits;
    return text == DecimalText(value, digits) || StoredValue(text, k) == value;
}

// How many values a row line of present values is written with: as many as the table's
// values need, and then up to a size, since the reader takes a line that ends after an
// edge for a line cut by accident.
int WrittenValueCount(const TableRow& values, int present) {
    int count = present;
    for (int k = present; k < ValuesPerRow; ++k)
        if (ValueAt(values, k) != 0) count = k + 1;
    while (count > present && !IsSizeColumn(count - 1))
        ++count;
    return count;
}

bool HoldsReadValues(const TableRow& values, const SourceLine& line) {
    for (int k = 0; k < ValuesPerRow; ++k)
        if (ValueAt(values, k) != line.ReadValues[size_t(k)]) return false;
    return true;
}

// A row line of the file with only the cells whose value changed rewritten. A line cut
// short after a size grows only as far as a changed value needs; the cells it gains hold
// the table's values as plain decimals.
void AppendSourceRow(std::string& out, const SourceLine& line, const TableRow& values) {
    if (HoldsReadValues(values, line)) {
        out += line.Text;
        return;
    }
    auto cells = SplitRowCells(line.Text);
    const int present = int(std::min(cells.size() - 1, size_t(ValuesPerRow)));
    const int written = WrittenValueCount(values, present);
    out += cells[0];
    for (int k = 0; k < written; ++k) {
        out += '\t';
        if (k >= present)
            AppendDecimal(out, ValueAt(values, k));
        else if (CellReadsAs(cells[size_t(k) + 1], ValueAt(values, k), k))
            out += cells[size_t(k) + 1];
        else
            AppendDecimal(out, GameValue(values, k));
    }
    if (cells.size() > size_t(ValuesPerRow) + 1) {
        out += '\t';
        out += cells.back(); // the surplus cells, as they were
    }
}

std::vector<uint8_t> ComposeSourceTable(const InventoryTable& table, const TableSource& source) {
    std::string out = source.ByteOrderMark;
    for (const SourceLine& line : source.Lines) {
        if (line.Kind == SourceLineKind::Row)
            AppendSourceRow(out, line, table.Rows[size_t(line.Row)]);
        else
            out += line.Text;
        out += line.End;
    }
    return {out.begin(), out.end()};
}

} // namespace

std::string TableHeaderLine(bool classic) {
    const auto& names = classic ? ColumnNamesClassic : ColumnNamesExpansion;
    std::string line(names[0]);
    for (size_t i = 1; i < names.size(); ++i) {
        line += '\t';
        line += names[i];
    }
    return line;
}

std::vector<uint8_t> ComposeGameTable(const InventoryTable& table) {
    std::string out = TableHeaderLine(table.Classic);
    out += LineEnd;
    for (size_t i = 0; i < GameRowOrder.size(); ++i) {
        if (i == size_t(ClassicRowCount) && !table.Classic) AppendSeparator(out);
        const int row = GameRowOrder[i];
        if (HasRow(table, row)) AppendRow(out, row, table.Rows[size_t(row)]);
    }
    return {out.begin(), out.end()};
}

std::vector<uint8_t> ComposeTable(const InventoryTable& table) {
    if (table.Source.Layout) return ComposeSourceTable(table, *table.Source.Layout);
    return ComposeGameTable(table);
}

std::string WriteTableBytes(const std::string& path, std::span<const uint8_t> bytes) {
    try {
        WriteFileAtomic(path, bytes);
        return {};
    } catch (const FileWriteError& error) {
        return error.Reason;
    }
}

std::string WriteTableFile(const std::string& path, const InventoryTable& table) {
    return WriteTableBytes(path, ComposeTable(table));
}
