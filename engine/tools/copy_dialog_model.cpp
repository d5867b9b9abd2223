/*
 * Works out the copy dialog's contents from the table alone: the source list for a resolution, the
 * targets a chosen source allows, and the questions asked before copying. CopyAllowed replays the
 * dialog's two steps, listing sources and then targets, so other callers accept the same copies
 * the dialog does. CopyTarget values index TargetPhrases and the Enabled arrays directly, so their
 * order must match the enum.
 */
#include "engine/tools/copy_dialog_model.h"

#include <algorithm>

#include "engine/document/row_names.h"
#include "engine/document/row_set.h"

const std::array<std::string_view, 3> TargetPhrases = {
    "same panel in another resolution", "all character inventories in this resolution",
    "all character inventories in all resolutions"};

std::string CopyConfirmationText(std::string_view sourceName, CopyTarget target,
                                 std::string_view xText, std::string_view yText) {
    std::string text = "Copy all data from " + std::string(sourceName) + " to " +
                       std::string(TargetPhrases[static_cast<std::size_t>(target)]);
    // AllThisResolution copies with zero offsets, so its question names none.
    if (target != CopyTarget::AllThisResolution)
        text += " and make offset by " + std::string(xText) + "," + std::string(yText);
    return text + "\r\n\r\nAre you sure?";
}

CopySources BuildCopySources(const InventoryTable& table, int resolution, int selectedRow) {
    CopySources list;
    const bool classic = IsClassic(table);
    // A classic table has only 640x480 rows, so its list is built from those whatever resolution
    // is asked. A resolution of 0 or below also means 640x480.
    const bool lowRes = classic || resolution <= 0;
    for (int row : GameRowOrder) {
        if (!HasRow(table, row) || IsLowResRow(row) != lowRes) continue;
        list.Names.emplace_back(RowName(row));
        list.Rows.push_back(row);
        // Only the classes can be copied within a classic table.
        list.Enabled.push_back(!classic || IsCharacterRow(row));
    }
    if (classic) {
        // For a classic table, selectedRow is clamped to 0..4 and used directly as the list index,
        // not looked up among Rows.
        list.Selected = std::clamp(selectedRow, 0, 4);
        return list;
    }
    // When the selected row belongs to the other resolution, its counterpart is selected instead.
    // A row missing from the list selects the first item.
    const int shown =
        IsLowResRow(selectedRow) == lowRes ? selectedRow : OtherResolutionRow(selectedRow);
    auto found = std::find(list.Rows.begin(), list.Rows.end(), shown);
    list.Selected = found == list.Rows.end() ? 0 : int(found - list.Rows.begin());
    return list;
}

CopyTargets TargetsForSource(const InventoryTable& table, int sourceRow, CopyTarget chosenTarget) {
    CopyTargets targets;
    targets.Chosen = chosenTarget;
    // A class row in a non-classic table that has its counterpart keeps all three targets and the
    // caller's choice.
    const bool counterpart = HasRow(table, OtherResolutionRow(sourceRow));
    // Merchant, trade, storage and hireling panels have no counterpart among the classes.
    if (!IsCharacterRow(sourceRow)) {
        targets.Enabled = {counterpart, false, false};
        targets.Chosen = CopyTarget::OtherResolution;
    } else if (IsClassic(table)) {
        targets.Enabled = {false, true, false};
        targets.Chosen = CopyTarget::AllThisResolution;
    } else if (!counterpart) {
        targets.Enabled = {false, true, true};
        if (targets.Chosen == CopyTarget::OtherResolution)
            targets.Chosen = CopyTarget::AllThisResolution;
    }
    // Offsets apply only to targets that cross resolutions; a copy within one resolution keeps
    // positions.
    targets.OffsetsEnabled = targets.Chosen != CopyTarget::AllThisResolution;
    return targets;
}

bool CopyAllowed(const InventoryTable& table, int sourceRow, CopyTarget target) {
    if (!HasRow(table, sourceRow)) return false;
    // The resolution is taken from the row itself, so the list searched is the one that can
    // contain the row.
    const CopySources sources = BuildCopySources(table, IsLowResRow(sourceRow) ? 0 : 1, sourceRow);
    for (std::size_t i = 0; i < sources.Rows.size(); ++i)
        if (sources.Rows[i] == sourceRow)
            return sources.Enabled[i] && TargetsForSource(table, sourceRow, target)
                                             .Enabled[static_cast<std::size_t>(target)];
    // Reached when the row is not in the source list for its own resolution.
    return false;
}

std::string CopyChangeText(const InventoryTable& table, int source, CopyTarget target) {
    const std::vector<int> rows = CopyTargetRows(table, source, target);
    // Rows are split by resolution for the text: 14 rows with 7 at each give " (7 at 640x480, 7 at
    // 800x600)". With no rows at all, the text reads "0 rows at 800x600".
    const int low = int(std::count_if(rows.begin(), rows.end(), IsLowResRow));
    const int high = int(rows.size()) - low;
    std::string where;
    if (low > 0 && high > 0)
        where =
            " (" + std::to_string(low) + " at 640x480, " + std::to_string(high) + " at 800x600)";
    else
        where = low > 0 ? " at 640x480" : " at 800x600";
    const std::string count = std::to_string(rows.size()) + (rows.size() == 1 ? " row" : " rows");
    return "Copy " + FileRowName(table, source) + "'s layout onto " + count + where + "?";
}
