#pragma once

#include "engine/tools/tools_copy.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/document/inventory_table.h"

// What the "Copy inventories..." dialog shows, worked out without the dialog.

// The targets as the confirmation names them, in target order.
extern const std::array<std::string_view, 3> TargetPhrases;

// The question asked before copying; the offsets are named as their fields show them.
std::string CopyConfirmationText(std::string_view sourceName, CopyTarget target,
                                 std::string_view xText, std::string_view yText);

// The source list for a resolution (0 640x480, 1 800x600): the rows the table has there in
// the game's order, with the name and whether it can be chosen, per item. A classic table
// lists its 12 rows whatever the resolution, since it has no 800x600 rows.
struct CopySources {
    std::vector<std::string> Names;
    std::vector<int> Rows;
    std::vector<bool> Enabled;
    int Selected = 0;
};
CopySources BuildCopySources(const InventoryTable& table, int resolution, int selectedRow);

// Which targets a source row allows (the other resolution only when the table has the row
// there), the target then chosen, and whether the offsets apply.
struct CopyTargets {
    std::array<bool, 3> Enabled = {true, true, true};
    CopyTarget Chosen = CopyTarget::OtherResolution;
    bool OffsetsEnabled = true;
};
// What a copy will change, asked before it runs: "Copy Amazon's layout onto 14 rows (7 at
// 640x480, 7 at 800x600)?".
std::string CopyChangeText(const InventoryTable& table, int source, CopyTarget target);

CopyTargets TargetsForSource(const InventoryTable& table, int sourceRow, CopyTarget chosenTarget);

// Whether the dialog lets a copy from this row to this target be chosen: the row is an
// enabled item of one of its source lists and the target is enabled for it.
bool CopyAllowed(const InventoryTable& table, int sourceRow, CopyTarget target);
