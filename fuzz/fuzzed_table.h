#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/document/table_reader.h"

// Reads the input as a table; false when the reader refuses it, which ends the run.
inline bool ReadFuzzedTable(InventoryTable& table, const uint8_t* data, size_t size) {
    try {
        ReadTable(table, std::span(data, size));
    } catch (const TableReadError&) {
        return false;
    }
    return true;
}
