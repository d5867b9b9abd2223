/*
 * Copies one row's layout onto other rows of an inventory table. CopyTargetRows lists the rows a
 * target covers, and CopyInventories performs the copy row by row through CopyRow. CopyRow takes
 * over the warnings, the overlap, and each part's flags, sizes and shifted edges.
 */
#include "engine/tools/tools_copy.h"

#include <algorithm>

#include "engine/document/row_set.h"
#include "engine/document/saturate.h"

namespace {

// Absent edges stay absent; others shift, saturating so hostile values cannot overflow.
int32_t Shift(int32_t value, int delta) {
    // The value is widened to 64 bits before the delta is added, so the sum cannot overflow before
    // SaturateToInt32 narrows it.
    if (value == -1) return -1;
    return SaturateToInt32(int64_t(value) + delta);
}

void CopyToClasses(InventoryTable& table, int source, bool lowRes, int dx, int dy) {
    // The source itself may be among these class rows; CopyRow skips it because source equals
    // target.
    for (int row : ClassRowsAt(table, lowRes))
        CopyRow(table, source, row, int16_t(dx), int16_t(dy));
}

} // namespace

void CopyRow(InventoryTable& table, int source, int target, int16_t dx, int16_t dy) {
    // A self-copy or a missing row is skipped silently, so callers may pass every class row, the
    // source included.
    if (source == target || !HasRow(table, source) || !HasRow(table, target)) return;
    const TableRow& from = table.Rows[size_t(source)];
    TableRow& to = table.Rows[size_t(target)];
    to.Warnings = from.Warnings;
    to.Overlap = from.Overlap;
    for (int p = 0; p < PartCount; ++p) {
        const TablePart& a = from.Parts[size_t(p)];
        TablePart& b = to.Parts[size_t(p)];
        b.Used = a.Used;
        b.Width = a.Width;
        b.Height = a.Height;
        b.Left = Shift(a.Left, dx);
        b.Right = Shift(a.Right, dx);
        b.Top = Shift(a.Top, dy);
        b.Bottom = Shift(a.Bottom, dy);
    }
}

std::vector<int> CopyTargetRows(const InventoryTable& table, int source, CopyTarget target) {
    std::vector<int> rows;
    if (!HasRow(table, source)) return rows;
    // The source is left out here, matching CopyRow's self-skip, so the list counts only rows that
    // change.
    auto addClasses = [&](bool lowRes) {
        for (int row : ClassRowsAt(table, lowRes))
            if (row != source) rows.push_back(row);
    };
    if (table.Classic) {
        // A classic table copies only a class onto the 640x480 classes; any other choice lists
        // nothing.
        if (target == CopyTarget::AllThisResolution && IsCharacterRow(source)) addClasses(true);
        return rows;
    }
    switch (target) {
    case CopyTarget::OtherResolution:
        if (HasRow(table, OtherResolutionRow(source))) rows.push_back(OtherResolutionRow(source));
        break;
    case CopyTarget::AllThisResolution:
        addClasses(IsLowResRow(source));
        break;
    case CopyTarget::AllResolutions:
        addClasses(true);
        addClasses(false);
        break;
    }
    return rows;
}

bool CopyInventories(InventoryTable& table, int source, CopyTarget target, int x, int y) {
    // Offsets are clamped first, and their sign depends on direction. From a 640x480 row they are
    // added; from an 800x600 row they are subtracted. So copying over with (80,60) and back
    // restores the positions.
    x = std::clamp(x, 0, 255);
    y = std::clamp(y, 0, 255);
    if (!HasRow(table, source)) return false;
    if (table.Classic) {
        if (target != CopyTarget::AllThisResolution || !IsCharacterRow(source)) return false;
        // Classic copies stay within one resolution, so they use zero offsets.
        CopyToClasses(table, source, true, 0, 0);
        return true;
    }
    const bool low = IsLowResRow(source);
    switch (target) {
    case CopyTarget::OtherResolution: {
        const int other = OtherResolutionRow(source);
        if (!HasRow(table, other)) return false;
        CopyRow(table, source, other, int16_t(low ? x : -x), int16_t(low ? y : -y));
        return true;
    }
    case CopyTarget::AllThisResolution:
        CopyToClasses(table, source, low, 0, 0);
        return true;
    case CopyTarget::AllResolutions:
        // Only rows at the other resolution are shifted. From a 640x480 source, the 800x600
        // classes get +x,+y and the 640x480 classes none; from an 800x600 source it is the
        // reverse, with -x,-y.
        CopyToClasses(table, source, false, low ? x : 0, low ? y : 0);
        CopyToClasses(table, source, true, low ? 0 : -x, low ? 0 : -y);
        return true;
    }
    // Reached only for a value outside the three enum targets.
    return false;
}
