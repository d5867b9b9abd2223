#pragma once

#include <cstdint>
#include <vector>

#include "engine/document/inventory_table.h"

// Copies the layout of one row onto another, edges shifted by (dx, dy); edges that hold -1
// (absent) stay -1. Does nothing when source equals target or the table lacks either row.
// Records no undo step.
void CopyRow(InventoryTable& table, int source, int target, int16_t dx, int16_t dy);

// Where "Copy inventories..." copies to, in the dialog's order.
enum class CopyTarget : int { OtherResolution = 0, AllThisResolution = 1, AllResolutions = 2 };

// The rows a copy from source to target writes, source itself left out.
std::vector<int> CopyTargetRows(const InventoryTable& table, int source, CopyTarget target);

// Copies a row onto the target panels the table has (the classes are every class row of
// the table, the Warlock's included) with the offsets x, y (0..255). A classic table only
// accepts a class row copied to all classes of its resolution; the other resolution needs
// the table to have the row there. Returns whether it copied.
bool CopyInventories(InventoryTable& table, int source, CopyTarget target, int x, int y);
