#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/document/constants.h"
#include "engine/document/inventory_table.h"

#include "engine/editing/warning_tree.h"

// The items of the part chooser, in PartKind order.
extern const std::array<std::string_view, PartCount> PartKindNames;

// The PartKind of a chooser name ("grid") or of its number ("1"), or nothing.
std::optional<int> PartKindOf(std::string_view text);

// The table row the choosers point at: among the panels the table has in the chosen game
// and resolution (its first row when it has none there).
int StateToId(const InventoryTable& table, const ChooserState& state);

// The chooser index of a row among the panels of a game and resolution (Panel and Part of
// the state are not read), or nothing when that list does not hold it.
std::optional<int> PanelIndexOf(const InventoryTable& table, const ChooserState& state, int row);

// The panel chooser after a game or resolution switch: its names for the state's
// resolution and game, and the index to select in it.
struct PanelList {
    std::vector<std::string> Names;
    int Index = 0;
};

// Rebuilds the panel list (the panels the table has) from the index shown before; when the
// game was just switched the index is translated so the same panel stays chosen.
PanelList RebuildPanelList(const InventoryTable& table, const ChooserState& state,
                           int previousIndex, bool gameChanged);

// The labels of the Width and Height fields for a part ("Width:"/"Height:", or the grid
// count column names of the table's kind for main), and whether the fields take input.
struct SizeFields {
    std::string WidthLabel;
    std::string HeightLabel;
    bool Enabled = false;
};
SizeFields SizeFieldsFor(PartKind part, bool classicTable);
