#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/document/table_source.h"

// A table's text taken apart, in one pass, into the entries of its source layout: the
// header, the separator lines, the row lines one by one as far as rows can be placed by
// name, every later row line in one Extra run and the lines without any TAB at the end in
// one Trailing run. What it holds never grows beyond about the size of the text.

// A line that is neither the header, a separator, a row line nor at the end of the file:
// blank, or without any TAB.
struct LineWithoutValues {
    size_t Number = 0;
    std::string_view Text;
};

struct TableLines {
    std::vector<SourceLine> Lines;
    // The Lines entries of the row lines kept one by one: at most as many as a table has
    // rows. Row lines after those are in an Extra run.
    std::vector<size_t> RowLines;
    size_t RowLineCount = 0; // every row line of the file
    // The first such line; the lines after it are not taken apart.
    std::optional<LineWithoutValues> Unvalued;
    // The last line's number when it has no line end and fewer cells than the line before
    // it, as when a copy stopped part-way.
    std::optional<size_t> CutShortLine;
};

TableLines SplitTableLines(std::string_view text);
