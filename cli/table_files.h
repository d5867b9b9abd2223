#pragma once

// Reading and writing Inventory.txt files for the table commands, with their messages
// and exit codes.

#include <string>
#include <vector>

#include "engine/document/inventory_table.h"

// Exit codes of the table commands besides 0 and 1 (usage, unreadable or unwritable file).
constexpr int ExitRejectedTable = 2;
constexpr int ExitTooFewCells = 3;

// Splits "IN -o OUT"; false (after printing the usage) when the arguments are not that.
bool ParseInOut(const std::vector<std::string>& args, const std::string& usage, std::string& in,
                std::string& out);

// Reads in into table; 0, or the exit code after printing the problem. A table with too
// few cells counts as a failure: writing it back would invent rows.
int LoadTableFile(const std::string& in, InventoryTable& table);

// Writes table to out; 0, or the exit code after printing the problem.
int SaveTableFile(const std::string& out, const InventoryTable& table);
