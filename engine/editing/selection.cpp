/*
 * Maps the main window's choosers (game, resolution, panel index, part) to table rows and back.
 * ModeOf passes whether resolution 0 and game 0 are chosen to ToLayoutMode, and PanelRows of that
 * mode is the panel list every function here reads. StateToId picks a row from that list and
 * PanelIndexOf finds a row's place in it. RebuildPanelList refills the chooser's names and, after
 * a game switch, carries the old index over through the other game's list. PartKindOf and
 * SizeFieldsFor serve the part chooser and its two size fields.
 */
#include "engine/editing/selection.h"

#include <algorithm>

#include "engine/document/parse.h"
#include "engine/document/row_set.h"

const std::array<std::string_view, PartCount> PartKindNames = {"main",  "grid", "rArm", "torso",
                                                               "lArm",  "head", "neck", "rHand",
                                                               "lHand", "belt", "feet", "gloves"};

namespace {

LayoutMode ModeOf(const ChooserState& state) {
    return ToLayoutMode(state.Resolution == 0, state.Game == 0);
}

// The bank page of a classic list and the big bank page of an expansion list stand in for
// each other.
int StandIn(int row) {
    if (row >= RowCount) return row;
    // Within each block of 16 rows, offsets 8 and 12 pair up: row 24 (24 % 16 == 8) gives 28, and
    // row 28 gives 24.
    if (row % 16 == 8) return row + 4;
    if (row % 16 == 12) return row - 4;
    return row;
}

// The index of the panel shown before a game switch in the list of the game now chosen.
int TranslateIndex(const InventoryTable& table, const ChooserState& now, int index) {
    ChooserState before = now;
    // Game is 0 or 1, so the list shown before the switch is the other game's at the same
    // resolution.
    before.Game = 1 - now.Game;
    const std::vector<int> rows = PanelRows(table, ModeOf(before));
    // An index past the old list has no row to follow and passes through; RebuildPanelList clamps
    // it afterwards.
    if (index >= int(rows.size())) return index;
    const int row = rows[size_t(index)];
    for (int candidate : {row, StandIn(row)})
        if (auto found = PanelIndexOf(table, now, candidate)) return *found;
    return index;
}

} // namespace

std::optional<int> PartKindOf(std::string_view text) {
    for (int p = 0; p < PartCount; ++p)
        if (PartKindNames[p] == text) return p;
    // With no name matching, the text falls back to StrictToIntIn over 0 .. PartCount - 1.
    return StrictToIntIn(text, 0, PartCount - 1);
}

int StateToId(const InventoryTable& table, const ChooserState& state) {
    const std::vector<int> rows = PanelRows(table, ModeOf(state));
    // With no panel for this game and resolution, the first row in file order stands in, or 0 when
    // the table has no rows.
    if (rows.empty()) {
        const std::vector<int> any = RowsInFileOrder(table);
        return any.empty() ? 0 : any.front();
    }
    // Panel is clamped into the list: 7 in a list of 5 picks index 4, and a negative index picks
    // the first.
    return rows[size_t(std::clamp(state.Panel, 0, int(rows.size()) - 1))];
}

std::optional<int> PanelIndexOf(const InventoryTable& table, const ChooserState& state, int row) {
    const std::vector<int> rows = PanelRows(table, ModeOf(state));
    auto found = std::find(rows.begin(), rows.end(), row);
    if (found == rows.end()) return std::nullopt;
    return int(found - rows.begin());
}

PanelList RebuildPanelList(const InventoryTable& table, const ChooserState& state,
                           int previousIndex, bool gameChanged) {
    PanelList list;
    // A negative previous index counts as 0.
    int index = std::max(previousIndex, 0);
    if (gameChanged) index = TranslateIndex(table, state, index);
    for (int row : PanelRows(table, ModeOf(state)))
        list.Names.emplace_back(RowName(row));
    // With an empty list, min gives -1 and max lifts it back to 0.
    list.Index = std::max(0, std::min(int(list.Names.size()) - 1, index));
    return list;
}

SizeFields SizeFieldsFor(PartKind part, bool classicTable) {
    if (part == PartKind::main) {
        // For main, the labels are columns 5 and 6 of the kind's column names and the fields
        // always take input; other parts get fixed labels, and only grid takes input.
        const auto& names = classicTable ? ColumnNamesClassic : ColumnNamesExpansion;
        return {std::string(names[5]), std::string(names[6]), true};
    }
    return {"Width:", "Height:", part == PartKind::grid};
}
