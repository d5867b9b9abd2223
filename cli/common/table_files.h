#pragma once

// Reading and writing Inventory.txt files for the commands, with their messages and exit
// codes.

#include <string>

#include "engine/document/inventory_table.h"

// Reads in into table; 0, or the exit code after printing the problem: the file's name,
// and the line, column and cell of a table that does not read (rows that cannot be placed
// are refused for their shape).
int LoadTableFile(const std::string& in, InventoryTable& table);

// Writes table to out as the editor's Save does; 0, or the exit code after printing the
// problem with the system's reason.
int SaveTableFile(const std::string& out, const InventoryTable& table);
