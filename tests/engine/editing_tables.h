/*
 * Helpers for the editing tests: BuiltInTable loads and parses the compiled-in classic or
 * expansion table, and the others reach a row's part and set its four edges directly, without
 * recording undo steps.
 */
#pragma once

#include <vector>

#include "engine/document/inventory_table.h"
#include "engine/document/table_reader.h"
#include "engine/settings/resources.h"

// The game's own tables as the editing tests start from them.
inline InventoryTable BuiltInTable(bool classic) {
    std::vector<uint8_t> bytes;
    LoadTxtResource(classic ? "INVENTORYC" : "INVENTORYE", bytes);
    InventoryTable table;
    ReadTable(table, bytes);
    return table;
}

inline TablePart& PartOf(InventoryTable& table, int row, PartKind kind) {
    return table.Rows[row].Part(kind);
}

inline void SetEdges(TablePart& part, int left, int right, int top, int bottom) {
    part.Left = left;
    part.Right = right;
    part.Top = top;
    part.Bottom = bottom;
}
