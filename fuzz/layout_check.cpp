// Any table the reader takes can be checked, listed, repaired, copied and drawn as the
// overlay without a fault; a repaired grid of ordinary size passes its check.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/document/table_reader.h"
#include "engine/editing/layout_check.h"
#include "engine/editing/warning_tree.h"
#include "engine/preview/overlay_draw.h"
#include "engine/tools/tools_copy.h"
#include "engine/tools/tools_fix_grid.h"

namespace {

// Edges small enough that the repaired right and bottom edges need no saturation.
bool Ordinary(const TablePart& part) {
    return part.Left > -100000 && part.Left < 100000 && part.Top > -100000 && part.Top < 100000;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InventoryTable table;
    try {
        ReadTable(table, std::span(data, size));
    } catch (const TableReadError&) {
        return 0;
    }
    CheckLayout(table);
    WarningTree tree = FillWarningTree(table);
    (void)FindNodeToReselect(tree, 3);

    static Bitmap32 overlay(800, 600, 0);
    int row = int(size % TableRowCount);
    DrawRowOverlay(overlay, table.Rows[row], int(size % PartCount), size % 2 == 0);

    std::vector<int> repaired = GridCoverRows(table);
    for (int r : repaired)
        CoverGrid(table, r);
    CheckLayout(table);
    for (int r : repaired)
        if (Ordinary(table.Rows[r].Part(PartKind::grid)) &&
            HasWarning(table.Rows[r], WarningBit::GridNotCovered))
            __builtin_trap();
    CopyInventories(table, row, CopyTarget(size % 3), 80, 60);
    SetClassGridSize(table, -1, 10, 4);
    CheckLayout(table);
    return 0;
}
