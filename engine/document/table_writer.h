#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/document/inventory_table.h"

// The header line for a table of that kind, without a line end.
std::string TableHeaderLine(bool classic);

// The whole Inventory.txt for table in the game's layout: the header that matches Classic,
// the rows the table has in the game's order with the standard names, the separator line
// after the classic rows unless the table is classic, CR LF line ends. A size of 0 in an unused
// part is written "-1".
std::vector<uint8_t> ComposeGameTable(const InventoryTable& table);

// The table as its save writes it. A table read from a file keeps that file's layout:
// every line, line end and cell stays as it was, except the cells whose value differs from
// what their own text reads as, which are written as plain decimals. A table without a
// file layout is written in the game's layout.
std::vector<uint8_t> ComposeTable(const InventoryTable& table);

// Replaces path with bytes by WriteFileAtomic. Returns an empty text on success, else the
// reason the file could not be written (the system's, or "the file is write protected": no
// write permission bit is set, honoured even for root, whom the system would let write
// anyway). The old file is then untouched.
std::string WriteTableBytes(const std::string& path, std::span<const uint8_t> bytes);

// Composes table and writes it as WriteTableBytes does.
std::string WriteTableFile(const std::string& path, const InventoryTable& table);
