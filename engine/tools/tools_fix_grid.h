#pragma once

#include <string>
#include <vector>

#include "engine/document/inventory_table.h"

// The rows with "Grid not covered." after the last CheckLayout, in the game's row order.
std::vector<int> GridCoverRows(const InventoryTable& table);

// The names of the classes the table has (TableClasses), as the fix-grid dialog lists them.
std::vector<std::string> ClassNames(const InventoryTable& table);

// Fits the grid rectangle of a row with "Grid not covered." to its cells, by the rule the
// layout check tests the row with, and clears that warning. Leaves a row alone whose
// GridCoverProblem is not empty. Returns whether it changed.
bool CoverGrid(InventoryTable& table, int row);

// "Bank Page2: cells of 446 read as 255; left as it is" for a row CoverGrid leaves alone,
// empty for one it can fit.
std::string CoverRefusalNote(const InventoryTable& table, int row);

// Sets the grid column and row counts of class k (0..7) in every row the table has of it,
// or of every class the table has for k = -1, and clears their "Invalid grid size"
// warning. The grid rectangles stay.
void SetClassGridSize(InventoryTable& table, int k, int columns, int rows);
