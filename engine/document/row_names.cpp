/*
 * Maps row names and numbers to table rows. Names compare ASCII case-insensitively after trimming
 * spaces. ResolveRow tries the file's own spelling, then the standard names, then a numeric index,
 * and it stops at the first kind that matches.
 */
#include "engine/document/row_names.h"

#include <algorithm>

#include "engine/document/parse.h"
#include "engine/document/row_set.h"

namespace {

char Lower(char c) {
    // ASCII only; every byte outside A..Z is left as it is.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::optional<int> SpelledRow(const InventoryTable& table, std::string_view text) {
    // A table without a source layout has no file spelling to match.
    if (!table.Source.Layout) return std::nullopt;
    for (const SourceLine& line : table.Source.Layout->Lines)
        if (line.Kind == SourceLineKind::Row && SameRowName(FirstCell(line.Text), text))
            return line.Row;
    return std::nullopt;
}

// Spaces after the number are allowed too: a row name ignores them on both sides.
std::optional<int> IndexRow(std::string_view text) {
    // An index reaches only 0..31, so the Warlock rows can be named only by their names.
    return StrictToIntIn(TrimSpaces(text), 0, RowCount - 1);
}

} // namespace

bool SameRowName(std::string_view a, std::string_view b) {
    a = TrimSpaces(a);
    b = TrimSpaces(b);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<int> KnownRowIndex(std::string_view name) {
    for (int row = 0; row < TableRowCount; ++row)
        if (SameRowName(name, RowName(row))) return row;
    return std::nullopt;
}

std::string FileRowName(const InventoryTable& table, int row) {
    if (table.Source.Layout)
        for (const SourceLine& line : table.Source.Layout->Lines)
            if (line.Kind == SourceLineKind::Row && line.Row == row)
                return std::string(FirstCell(line.Text));
    return std::string(RowName(row));
}

std::optional<int> ResolveRow(const InventoryTable& table, std::string_view text) {
    for (auto row : {SpelledRow(table, text), KnownRowIndex(text), IndexRow(text)})
        if (row) return HasRow(table, *row) ? row : std::nullopt;
    return std::nullopt;
}
