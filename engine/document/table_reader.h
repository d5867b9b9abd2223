#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/document/inventory_table.h"

// Far beyond any real table (the expansion table is under 9 KB); larger files are not
// tables and are never read into memory.
constexpr size_t MaxTableFileSize = size_t(16) << 20;

// Raised when the bytes are no table: a cell that is not a number, a line cut short, a
// file saved as UTF-16, bytes that are no text (a NUL among them). The message names the
// line, the column and the cell's text (escaped), not the file; the caller adds that. It
// starts in lower case, to follow the file's name and a colon.
class TableReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when every cell reads but the rows cannot be placed in the table.
class TableShapeError : public TableReadError {
public:
    using TableReadError::TableReadError;
};

// Parses a whole Inventory.txt into table, in place, and keeps the file's layout in
// table.Source so a save writes back what the user did not change byte for byte. When every
// row name is a known name (the game's 32 and the Warlock's two, ignoring case and spaces
// around them), none twice, and the rows are not the game's own in the game's order, each
// row is read into the row its name stands for and the rows the file lacks stay unused
// (Diablo II: Resurrected tables). Otherwise rows are placed by position: 12 row lines are a
// classic table, 32 or more an expansion table (lines after the 32nd are kept as they are).
// The header line is kept unread; an empty cell reads as 0, spaces around a number are
// ignored, a line may end in CR LF, LF, CR or CRs before an LF. A table read by name that
// holds none of the game's row sets in full, and a last line with no line end and fewer
// cells than the line before it, are noted in table.FileWarnings; the table still reads.
// On an error the table is left part-way; the caller restores it.
void ReadTable(InventoryTable& table, std::span<const uint8_t> bytes);
