// Any bytes either fail to read or give a table that the writer composes and the reader
// reads back to the same values.

#include <cstdint>
#include <span>

#include "engine/document/table_reader.h"
#include "engine/document/table_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InventoryTable table;
    try {
        ReadTable(table, std::span(data, size));
    } catch (const TableReadError&) {
        return 0;
    }
    if (table.FormatError) return 0;
    InventoryTable again;
    ReadTable(again, ComposeTable(table));
    if (again.Classic != table.Classic || again.FormatError || again.Rows != table.Rows)
        __builtin_trap();
    return 0;
}
