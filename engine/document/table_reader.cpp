#include "engine/document/table_reader.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/document/parse.h"

namespace {

constexpr uint8_t Tab = 9;
constexpr uint8_t Lf = 10;
constexpr uint8_t Cr = 13;
constexpr std::string_view SeparatorName = "Expansion";
constexpr int64_t ClassicCellCount = int64_t(ClassicRowCount) * ValuesPerRow;

class TableParser {
public:
    TableParser(InventoryTable& table, std::span<const uint8_t> bytes)
        : table_(table), bytes_(bytes) {}

    void Run() {
        SkipLine();
        ClearTable(table_);
        table_.Clamps.clear();
        while (at_ < bytes_.size()) {
            uint8_t byte = bytes_[at_];
            if (byte == Tab) {
                ++at_;
                EndCell();
            } else if (byte == Cr || byte == Lf) {
                EndLine();
                SkipLine();
            } else {
                if (!ignoring_) text_.push_back(char(byte));
                ++at_;
            }
        }
        // A last line without a line end still counts; stray bytes without a TAB after
        // the last line end are no line and stay ignored.
        if (position_ >= 0) EndLine();
        Classify();
        SetUsedFlagsAfterRead(table_);
    }

private:
    bool IsSeparator() const { return position_ == -1 && text_ == SeparatorName; }

    // Moves past the rest of the current line and its line end (CR LF, LF or CR).
    void SkipLine() {
        while (at_ < bytes_.size() && bytes_[at_] != Cr && bytes_[at_] != Lf)
            ++at_;
        if (at_ < bytes_.size() && bytes_[at_++] == Cr && at_ < bytes_.size() && bytes_[at_] == Lf)
            ++at_;
        ++line_;
    }

    void EndCell() {
        if (ignoring_) return;
        if (IsSeparator()) {
            // The separator line carries no values, however many TABs follow its name.
            SkipLine();
            text_.clear();
            return;
        }
        if (position_ >= 0) {
            StoreCell(position_);
            ++count_;
        }
        text_.clear();
        ++position_;
        ignoring_ = position_ >= ValuesPerRow;
    }

    void EndLine() {
        bool separator = IsSeparator();
        // A line that already gave its 72 values adds nothing at its end, so surplus cells
        // never make a row count for more than one.
        if (!separator && !ignoring_) {
            // The line's last cell may only be a size: an edge there means the line was cut.
            if (position_ < 0 || position_ % ValuesPerPart < 4) Fail("the line ends too early");
            StoreCell(position_);
            ++count_;
        }
        if (!separator) ++row_;
        text_.clear();
        position_ = -1;
        ignoring_ = false;
    }

    void StoreCell(int position) {
        if (row_ >= RowCount) Fail("more than 32 row lines");
        auto value = StrictToInt(text_);
        if (!value) Fail("'" + Excerpt(text_) + "' is not an integer");
        TablePart& part = table_.Rows[row_].Parts[position / ValuesPerPart];
        switch (position % ValuesPerPart) {
        case 0:
            part.Left = *value;
            break;
        case 1:
            part.Right = *value;
            break;
        case 2:
            part.Top = *value;
            break;
        case 3:
            part.Bottom = *value;
            break;
        case 4:
            part.Width = StoreSize(*value, position, false);
            break;
        default:
            part.Height = StoreSize(*value, position, true);
            break;
        }
    }

    // Keeps messages one short line whatever the cell holds.
    static std::string Excerpt(const std::string& text) {
        constexpr size_t shown = 24;
        return text.size() <= shown ? text : text.substr(0, shown) + "...";
    }

    // Sizes are bytes: a value outside 0..255 is clamped, and the clamp recorded for the user
    // unless it is -1, the tables' own mark of a size that does not apply.
    uint8_t StoreSize(int32_t value, int position, bool height) {
        const auto kept = uint8_t(std::clamp(value, 0, 255));
        if (kept != value && value != -1)
            table_.Clamps.push_back({row_, position / ValuesPerPart, height, value, kept});
        return kept;
    }

    void Classify() {
        table_.FormatError = count_ < ClassicCellCount;
        // Anything beyond the twelve classic rows is kept: read as classic, the next save
        // would drop every row after the twelfth.
        if (!table_.FormatError)
            table_.Classic = count_ == ClassicCellCount && row_ <= ClassicRowCount;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw TableReadError("line " + std::to_string(line_ + 1) + ": " + problem);
    }

    InventoryTable& table_;
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    int line_ = 0; // lines finished so far, header included
    int row_ = 0;
    int position_ = -1; // -1 is the name cell, 0..71 the values
    bool ignoring_ = false;
    int64_t count_ = 0;
    std::string text_;
};

} // namespace

void ReadTable(InventoryTable& table, std::span<const uint8_t> bytes) {
    TableParser(table, bytes).Run();
}
