#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/document/inventory_table.h"

// Row names as tables spell them: compared ignoring letter case and surrounding spaces.

// The row a known name stands for: the 32 standard rows, then "Warlock" (32) and
// "Warlock2" (33) of the newest Diablo II: Resurrected tables.
std::optional<int> KnownRowIndex(std::string_view name);

// Whether two row names are the same name.
bool SameRowName(std::string_view a, std::string_view b);

// The name the table's file gives row; the standard name for a table without a file.
std::string FileRowName(const InventoryTable& table, int row);

// The row a command names, among the rows the table has: the name as the file spells it,
// else the standard name, else an index 0..31 of the standard rows.
std::optional<int> ResolveRow(const InventoryTable& table, std::string_view text);
