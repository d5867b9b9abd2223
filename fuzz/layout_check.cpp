// Any table the reader takes can be checked, listed, repaired, copied and drawn as the
// overlay without a fault; a grid the repair accepted passes its check.

#include <cstdint>
#include <vector>

#include "engine/editing/layout_check.h"
#include "engine/editing/warning_tree.h"
#include "engine/preview/overlay_draw.h"
#include "engine/tools/tools_copy.h"
#include "engine/tools/tools_fix_grid.h"
#include "fuzz/fuzzed_table.h"

namespace {

// Repaired right and bottom edges that were not saturated to fit the table's cells.
bool FitsCells(const GridCoverEdges& edges) {
    return edges.Right >= INT32_MIN && edges.Right <= INT32_MAX && edges.Bottom >= INT32_MIN &&
           edges.Bottom <= INT32_MAX;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InventoryTable table;
    if (!ReadFuzzedTable(table, data, size)) return 0;
    CheckLayout(table);
    WarningTree tree = FillWarningTree(table);
    (void)FindNodeToReselect(tree, 3);

    static Bitmap32 overlay(800, 600, 0);
    int row = int(size % TableRowCount);
    DrawRowOverlay(overlay, table.Rows[row], int(size % PartCount), size % 2 == 0);

    std::vector<int> repaired;
    for (int r : GridCoverRows(table))
        if (FitsCells(CoverEdgesOf(table, r)) && CoverGrid(table, r)) repaired.push_back(r);
    CheckLayout(table);
    for (int r : repaired)
        if (HasWarning(table.Rows[r], WarningBit::GridNotCovered)) __builtin_trap();
    CopyInventories(table, row, CopyTarget(size % 3), 80, 60);
    SetClassGridSize(table, -1, 10, 4);
    CheckLayout(table);
    return 0;
}
