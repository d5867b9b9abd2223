#include "engine/tools/copy_request.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/document/parse.h"
#include "engine/tools/copy_dialog_model.h"

namespace {

constexpr std::array<std::string_view, 3> TargetWords = {"other-resolution", "classes",
                                                         "all-classes"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<int> OffsetValue(std::string_view text) {
    auto value = StrictToInt(text);
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    return *value;
}

} // namespace

std::optional<CopyTarget> ParseCopyTarget(std::string_view text) {
    for (std::size_t i = 0; i < TargetWords.size(); ++i)
        if (text == TargetWords[i]) return CopyTarget(i);
    return std::nullopt;
}

std::optional<std::pair<int, int>> ParseCopyOffset(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = OffsetValue(text.substr(0, comma));
    auto y = OffsetValue(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

std::optional<int> FindTableRow(std::string_view text) {
    for (int row = 0; row < RowCount; ++row)
        if (SameIgnoringCase(text, RowName(row))) return row;
    auto index = StrictToInt(text);
    if (index && *index >= 0 && *index < RowCount) return *index;
    return std::nullopt;
}

std::string CopyRefusal(const InventoryTable& table, int row, CopyTarget target) {
    const bool classic = IsClassic(table);
    if (CopyAllowed(classic, row, int(target))) return {};
    const std::string name = "'" + std::string(RowName(row)) + "'";
    if (classic && row >= ClassicRowCount)
        return name + " is not a row of a classic table (it has the 640x480 rows 0..11 only)";
    if (classic) return "a classic table copies only a class onto its other classes (classes)";
    return name + " is not a character inventory: it copies only to other-resolution";
}
