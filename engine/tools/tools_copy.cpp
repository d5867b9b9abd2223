#include "engine/tools/tools_copy.h"

#include <algorithm>
#include <array>

#include "engine/document/saturate.h"

namespace {

constexpr std::array<int, 7> LowResClassRows = {0, 1, 2, 3, 4, 14, 15};

int RowLimit(const InventoryTable& table) {
    return table.Classic ? ClassicRowCount : RowCount;
}

// Absent edges stay absent; others shift, saturating so hostile values cannot overflow.
int32_t Shift(int32_t value, int delta) {
    if (value == -1) return -1;
    return SaturateToInt32(int64_t(value) + delta);
}

void CopyToClasses(InventoryTable& table, int source, int rowOffset, int dx, int dy) {
    for (int row : LowResClassRows)
        CopyRow(table, source, row + rowOffset, int16_t(dx), int16_t(dy));
}

} // namespace

void CopyRow(InventoryTable& table, int source, int target, int16_t dx, int16_t dy) {
    int limit = RowLimit(table);
    if (source == target || source < 0 || target < 0 || source >= limit || target >= limit) return;
    const TableRow& from = table.Rows[source];
    TableRow& to = table.Rows[target];
    to.Used = from.Used;
    to.Warnings = from.Warnings;
    to.Overlap = from.Overlap;
    for (int p = 0; p < PartCount; ++p) {
        const TablePart& a = from.Parts[p];
        TablePart& b = to.Parts[p];
        b.Used = a.Used;
        b.Width = a.Width;
        b.Height = a.Height;
        b.Left = Shift(a.Left, dx);
        b.Right = Shift(a.Right, dx);
        b.Top = Shift(a.Top, dy);
        b.Bottom = Shift(a.Bottom, dy);
    }
}

bool CopyInventories(InventoryTable& table, int source, int target, int x, int y) {
    x = std::clamp(x, 0, 255);
    y = std::clamp(y, 0, 255);
    if (table.Classic) {
        if (target != int(CopyTarget::AllThisResolution) || source < 0 || source > 4) return false;
        for (int row = 0; row <= 4; ++row)
            CopyRow(table, source, row, 0, 0);
        return true;
    }
    if (source < 0 || source >= RowCount) return false;
    bool low = source <= 15;
    switch (CopyTarget(target)) {
    case CopyTarget::OtherResolution:
        if (low)
            CopyRow(table, source, source + 16, int16_t(x), int16_t(y));
        else
            CopyRow(table, source, source - 16, int16_t(-x), int16_t(-y));
        return true;
    case CopyTarget::AllThisResolution:
        CopyToClasses(table, source, low ? 0 : 16, 0, 0);
        return true;
    case CopyTarget::AllResolutions:
        CopyToClasses(table, source, 16, low ? x : 0, low ? y : 0);
        CopyToClasses(table, source, 0, low ? 0 : -x, low ? 0 : -y);
        return true;
    }
    return false;
}
