#pragma once

// Reading and writing Inventory.txt files for the commands, with their messages and exit
// codes.

#include <string>

#include "engine/document/inventory_table.h"

// Reads in into table; 0, or the exit code after printing the problem. A table with too
// few cells is refused: writing it back would invent rows.
int LoadTableFile(const std::string& in, InventoryTable& table);

// Writes table to out; 0, or the exit code after printing the problem.
int SaveTableFile(const std::string& out, const InventoryTable& table);
