/*
 * Turns command words and numbers into copy-tool choices. It also explains a refused copy, using
 * the dialog's CopyAllowed test, so a command is refused exactly when the dialog would not offer
 * the copy.
 */
#include "engine/tools/copy_request.h"

#include <algorithm>
#include <array>

#include "engine/document/parse.h"
#include "engine/document/row_names.h"
#include "engine/tools/copy_dialog_model.h"

namespace {

constexpr std::array<std::string_view, 3> TargetWords = {"other-resolution", "classes",
                                                         "all-classes"};

} // namespace

std::optional<CopyTarget> ParseCopyTarget(std::string_view text) {
    // The word's index becomes the enum value, so TargetWords must stay in CopyTarget order.
    // Matching is exact and case-sensitive.
    for (std::size_t i = 0; i < TargetWords.size(); ++i)
        if (text == TargetWords[i]) return CopyTarget(i);
    return std::nullopt;
}

std::optional<std::pair<int, int>> ParseCopyOffset(std::string_view text) {
    // Both numbers must lie in 0..255, the range CopyInventories clamps offsets to.
    return StrictToIntPair(text, ",", 0, 255);
}

std::string CopyRefusal(const InventoryTable& table, int row, CopyTarget target) {
    const bool classic = IsClassic(table);
    if (CopyAllowed(table, row, target)) return {};
    const std::string name = "'" + FileRowName(table, row) + "'";
    // Every refusal in a classic table gets this one text, whatever the row or target.
    if (classic) return "a classic table copies only a class onto its other classes (classes)";
    // Outside a classic table, the shown tests disable OtherResolution only for a row without a
    // counterpart, and the other targets only for non-class rows. The target alone therefore picks
    // the reason.
    if (target == CopyTarget::OtherResolution)
        return name + " has no row at the other resolution in this table";
    return name + " is not a character inventory: it copies only to other-resolution";
}
