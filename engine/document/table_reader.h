#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/document/inventory_table.h"

// Far beyond any real table (the expansion table is under 9 KB); larger files are not
// tables and are never read into memory.
constexpr size_t MaxTableFileSize = size_t(16) << 20;

// Raised when a cell of Inventory.txt cannot be taken: not an integer, an edge value in the
// last cell of a short line, a line without values, or more than 32 row lines.
class TableReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole Inventory.txt into table, in place. The header line is skipped unread and
// row names play no part; lines may end in CR LF, LF or CR, and a last line without a line
// end counts. On TableReadError the table is left part-way; the caller restores it.
void ReadTable(InventoryTable& table, std::span<const uint8_t> bytes);
