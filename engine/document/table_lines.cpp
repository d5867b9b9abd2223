#include "engine/document/table_lines.h"

#include <algorithm>
#include <utility>

#include "engine/document/constants.h"

namespace {

size_t CellCount(std::string_view line) {
    return size_t(std::count(line.begin(), line.end(), '\t')) + 1;
}

// An entry while lines are still added to it: where it starts in the text and its last line.
struct OpenEntry {
    SourceLineKind Kind;
    size_t Number;
    size_t Begin;
    TextLine Last;
};

class LineSorter {
public:
    explicit LineSorter(std::string_view text) : text_(text), lastTab_(text.rfind('\t')) {}

    TableLines Run() {
        LineCursor cursor(text_);
        std::optional<TextLine> previous, last;
        for (size_t number = 0; auto line = cursor.Next(); ++number) {
            if (!Take(number, *line)) return std::move(result_);
            previous = std::exchange(last, line);
            if (previous && line->End.empty() && CellCount(line->Text) < CellCount(previous->Text))
                result_.CutShortLine = number;
        }
        for (const OpenEntry& entry : entries_)
            result_.Lines.push_back(Closed(entry));
        return std::move(result_);
    }

private:
    // Files the line in its entry; false for a line without values, where sorting stops.
    bool Take(size_t number, const TextLine& line) {
        if (number == 0) {
            Open(SourceLineKind::Header, number, line);
        } else if (lastTab_ == std::string_view::npos || OffsetOf(line) > lastTab_) {
            Extend(SourceLineKind::Trailing, number, line);
        } else if (IsSeparatorLine(line.Text)) {
            Extend(PastPlaceableRows() ? SourceLineKind::Extra : SourceLineKind::Separator, number,
                   line);
        } else if (line.Text.find('\t') == std::string_view::npos) {
            result_.Unvalued = LineWithoutValues{number, line.Text};
            return false;
        } else if (++result_.RowLineCount <= size_t(TableRowCount)) {
            result_.RowLines.push_back(entries_.size());
            Open(SourceLineKind::Row, number, line);
        } else {
            Extend(SourceLineKind::Extra, number, line);
        }
        return true;
    }

    // More row lines than a table has rows: none of the rest can be placed.
    bool PastPlaceableRows() const { return result_.RowLineCount > size_t(TableRowCount); }

    size_t OffsetOf(const TextLine& line) const { return size_t(line.Text.data() - text_.data()); }

    void Open(SourceLineKind kind, size_t number, const TextLine& line) {
        entries_.push_back({kind, number, OffsetOf(line), line});
    }

    // Adds the line to the last entry when that is a run of the same kind.
    void Extend(SourceLineKind kind, size_t number, const TextLine& line) {
        if (!entries_.empty() && entries_.back().Kind == kind)
            entries_.back().Last = line;
        else
            Open(kind, number, line);
    }

    SourceLine Closed(const OpenEntry& entry) const {
        const size_t end = OffsetOf(entry.Last) + entry.Last.Text.size();
        SourceLine line;
        line.Kind = entry.Kind;
        line.Number = entry.Number;
        line.Text = text_.substr(entry.Begin, end - entry.Begin);
        line.End = entry.Last.End;
        return line;
    }

    std::string_view text_;
    size_t lastTab_;
    std::vector<OpenEntry> entries_;
    TableLines result_;
};

} // namespace

TableLines SplitTableLines(std::string_view text) {
    return LineSorter(text).Run();
}
