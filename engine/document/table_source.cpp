#include "engine/document/table_source.h"

#include <algorithm>

#include "engine/document/constants.h"
#include "engine/document/parse.h"

bool SourceRef::operator==(const SourceRef& other) const {
    if (!Layout || !other.Layout) return !Layout && !other.Layout;
    return Layout == other.Layout || *Layout == *other.Layout;
}

namespace {

constexpr std::string_view SeparatorName = "Expansion";

// Where the line from start ends: its first CR or LF, or npos. A plain loop: the library's
// search for either of two characters looks each one up in the pair.
size_t LineEndAt(std::string_view text, size_t start) {
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] == '\n' || text[i] == '\r') return i;
    return std::string_view::npos;
}

bool IsFraction(std::string_view text) {
    size_t point = text.find('.');
    if (point == std::string_view::npos) return false;
    auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string_view whole = text.substr(0, point);
    if (!whole.empty() && (whole[0] == '-' || whole[0] == '+')) whole.remove_prefix(1);
    return digits(whole) && digits(text.substr(point + 1)) && text.size() > 1;
}

// A cell of a minus and up to nine digits, as nearly every cell is, read without the general
// conversion; nothing for any other text.
std::optional<int32_t> PlainDecimal(std::string_view text) {
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == first || text.size() - first > 9) return std::nullopt;
    int32_t value = 0;
    for (size_t i = first; i < text.size(); ++i) {
        const unsigned digit = unsigned(text[i]) - '0';
        if (digit > 9) return std::nullopt;
        value = value * 10 + int32_t(digit);
    }
    return first ? -value : value;
}

bool IsDecimalDigits(std::string_view text) {
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<TextLine> LineCursor::Next() {
    if (at_ >= text_.size()) return std::nullopt;
    const size_t start = at_;
    const size_t end = start < loneCrsEnd_ ? start : LineEndAt(text_, start);
    if (end == std::string_view::npos) {
        at_ = text_.size();
        return TextLine{text_.substr(start), {}};
    }
    const size_t length = EndLength(end);
    at_ = end + length;
    return TextLine{text_.substr(start, end - start), text_.substr(end, length)};
}

// The length of the line end at text[at] (an LF or CR). A run of CRs is looked at once:
// when no LF follows it, its CRs end one line each without being walked again.
size_t LineCursor::EndLength(size_t at) {
    if (text_[at] == '\n' || at < loneCrsEnd_) return 1;
    size_t crs = at;
    while (crs < text_.size() && text_[crs] == '\r')
        ++crs;
    if (crs < text_.size() && text_[crs] == '\n') return crs - at + 1;
    loneCrsEnd_ = crs;
    return 1;
}

std::vector<std::string_view> ExtraRowLines(const TableSource& source) {
    std::vector<std::string_view> rows;
    for (const SourceLine& entry : source.Lines) {
        if (entry.Kind != SourceLineKind::Extra) continue;
        LineCursor cursor(entry.Text);
        while (auto line = cursor.Next())
            if (!IsSeparatorLine(line->Text)) rows.push_back(line->Text);
    }
    return rows;
}

bool IsSeparatorLine(std::string_view line) {
    return FirstCell(line) == SeparatorName;
}

RowCells SplitRowCells(std::string_view line) {
    RowCells cells;
    size_t start = 0;
    for (size_t tab; cells.size() + 1 < RowCells::MostCells &&
                     (tab = line.find('\t', start)) != std::string_view::npos;
         start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

std::string_view FirstCell(std::string_view line) {
    return line.substr(0, line.find('\t'));
}

CellReading ReadCellText(std::string_view text) {
    if (auto value = PlainDecimal(text)) return {*value, CellProblem::None};
    std::string_view number = TrimSpaces(text);
    if (number.empty()) return {};
    if (auto value = StrictToInt(number)) return {*value, CellProblem::None};
    if (number.front() == '"') return {0, CellProblem::Quoted};
    if (IsFraction(number)) return {0, CellProblem::Fraction};
    if (IsDecimalDigits(number)) return {0, CellProblem::OutOfRange};
    return {0, CellProblem::NotANumber};
}

uint8_t ClampToSize(int32_t value) {
    return uint8_t(std::clamp(value, 0, 255));
}
