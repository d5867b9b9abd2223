#include "engine/tools/copy_dialog_model.h"

#include <algorithm>

#include "engine/document/constants.h"
#include "engine/document/inventory_table.h"

const std::array<std::string_view, 3> TargetPhrases = {
    "same panel in another resolution", "all character inventories in this resolution",
    "all character inventories in all resolutions"};

std::string CopyConfirmationText(std::string_view sourceName, int target, std::string_view xText,
                                 std::string_view yText) {
    target = std::clamp(target, 0, 2);
    std::string text = "Copy all data from " + std::string(sourceName) + " to " +
                       std::string(TargetPhrases[target]);
    if (target != 1) text += " and make offset by " + std::string(xText) + "," + std::string(yText);
    return text + "\r\n\r\nAre you sure?";
}

CopySources BuildCopySources(bool classicTable, int resolution, int selectedRow) {
    CopySources list;
    int count = classicTable ? ClassicRowCount : 16;
    int first = classicTable ? 0 : 16 * std::clamp(resolution, 0, 1);
    for (int i = 0; i < count; ++i) {
        list.Names.emplace_back(RowName(first + i));
        list.Rows.push_back(first + i);
        // Only the five classes can be copied within a classic table.
        list.Enabled.push_back(!classicTable || i < 5);
    }
    if (classicTable)
        list.Selected = std::clamp(selectedRow, 0, 4);
    else
        list.Selected = std::clamp(selectedRow > 15 ? selectedRow - 16 : selectedRow, 0, 15);
    return list;
}

CopyTargets TargetsForSource(bool classicTable, int sourceRow, int chosenTarget) {
    CopyTargets targets;
    targets.Chosen = std::clamp(chosenTarget, 0, 2);
    // Merchant, trade, storage and hireling panels have no counterpart among the classes.
    if (!IsCharacterRow(sourceRow)) {
        targets.Enabled = {true, false, false};
        targets.Chosen = 0;
    } else if (classicTable) {
        targets.Enabled = {false, true, false};
        targets.Chosen = 1;
    }
    targets.OffsetsEnabled = targets.Chosen != 1;
    return targets;
}

bool CopyAllowed(bool classicTable, int sourceRow, int target) {
    if (target < 0 || target > 2) return false;
    const CopySources sources = BuildCopySources(classicTable, sourceRow > 15 ? 1 : 0, sourceRow);
    for (std::size_t i = 0; i < sources.Rows.size(); ++i)
        if (sources.Rows[i] == sourceRow)
            return sources.Enabled[i] &&
                   TargetsForSource(classicTable, sourceRow, target).Enabled[std::size_t(target)];
    return false;
}
