#include "engine/document/table_source.h"

#include <algorithm>

#include "engine/document/parse.h"

bool SourceRef::operator==(const SourceRef& other) const {
    if (!Layout || !other.Layout) return !Layout && !other.Layout;
    return Layout == other.Layout || *Layout == *other.Layout;
}

namespace {

// Where the line from start ends: its first CR or LF, or npos. A plain loop: the library's
// search for either of two characters looks each one up in the pair.
size_t LineEndAt(std::string_view text, size_t start) {
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] == '\n' || text[i] == '\r') return i;
    return std::string_view::npos;
}

// The length of the line end at text[at] (an LF or CR), and where the next line starts.
size_t LineEndLength(std::string_view text, size_t at) {
    if (text[at] == '\n') return 1;
    size_t crs = at;
    while (crs < text.size() && text[crs] == '\r')
        ++crs;
    if (crs < text.size() && text[crs] == '\n') return crs - at + 1;
    return 1;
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

bool IsDecimalDigits(std::string_view text) {
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::vector<SourceLine> SplitSourceLines(std::string_view text) {
    std::vector<SourceLine> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = LineEndAt(text, start);
        SourceLine line;
        if (end == std::string_view::npos) {
            line.Text = text.substr(start);
            start = text.size();
        } else {
            size_t length = LineEndLength(text, end);
            line.Text = text.substr(start, end - start);
            line.End = text.substr(end, length);
            start = end + length;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    cells.reserve(std::size_t(std::count(line.begin(), line.end(), '\t')) + 1);
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

std::string_view FirstCell(std::string_view line) {
    return line.substr(0, line.find('\t'));
}

CellReading ReadCellText(std::string_view text) {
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
