#include "engine/editing/selection.h"

#include <algorithm>

#include "engine/document/inventory_table.h"
#include "engine/document/parse.h"

const std::array<std::string_view, PartCount> PartKindNames = {"main",  "grid", "rArm", "torso",
                                                               "lArm",  "head", "neck", "rHand",
                                                               "lHand", "belt", "feet", "gloves"};

namespace {

// The bank page of a classic list and the big bank page of an expansion list stand in for
// each other; transmogrify, vault and trophy keep their panel.
int TranslateIndex(int index, bool nowClassic) {
    if (nowClassic) {
        if (index >= 8 && index <= 10) return index + 1;
        if (index == 11) return 8;
    } else {
        if (index >= 9 && index <= 11) return index - 1;
        if (index == 8) return 11;
    }
    return index;
}

} // namespace

std::optional<int> PartKindOf(std::string_view text) {
    for (int p = 0; p < PartCount; ++p)
        if (PartKindNames[p] == text) return p;
    auto number = StrictToInt(text);
    if (number && *number >= 0 && *number < PartCount) return *number;
    return std::nullopt;
}

int StateToId(const ChooserState& state) {
    const auto& rows = RowsOfLayoutMode(ToLayoutMode(state.Resolution == 0, state.Game == 0));
    int index = std::clamp(state.Panel, 0, int(rows.size()) - 1);
    return rows[index];
}

PanelList UpdateComboBoxValues(const ChooserState& state, int previousIndex, bool gameChanged) {
    PanelList list;
    int index = std::max(previousIndex, 0);
    if (gameChanged) index = TranslateIndex(index, state.Game == 0);
    for (int row : RowsOfLayoutMode(ToLayoutMode(state.Resolution == 0, state.Game == 0)))
        list.Names.emplace_back(RowName(row));
    list.Index = std::min(int(list.Names.size()) - 1, index);
    return list;
}

SizeFields SizeFieldsFor(int part, bool classicTable) {
    if (part == static_cast<int>(PartKind::main)) {
        const auto& names = classicTable ? ColumnNamesClassic : ColumnNamesExpansion;
        return {std::string(names[5]), std::string(names[6]), true};
    }
    return {"Width:", "Height:", part == static_cast<int>(PartKind::grid)};
}
