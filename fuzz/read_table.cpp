// Any bytes either fail to read or give a table that saves back to the very same bytes,
// and whose game-layout copy reads back to the same values.

#include <algorithm>
#include <cstdint>

#include "engine/document/table_writer.h"
#include "fuzz/fuzzed_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InventoryTable table;
    if (!ReadFuzzedTable(table, data, size)) return 0;
    const std::vector<uint8_t> saved = ComposeTable(table);
    if (!std::equal(saved.begin(), saved.end(), data, data + size)) __builtin_trap();
    InventoryTable again;
    ReadTable(again, ComposeGameTable(table));
    if (again.Classic != table.Classic || again.Rows != table.Rows) __builtin_trap();
    return 0;
}
