#include "cli/common/table_files.h"

#include "cli/common/command.h"
#include "engine/document/table_reader.h"
#include "engine/document/table_writer.h"
#include "graphics/file_bytes.h"

int LoadTableFile(const std::string& in, InventoryTable& table) {
    auto bytes = ReadFileBytes(in, MaxTableFileSize);
    if (!bytes) return CliFail(in, "cannot read the file (missing, unreadable or over 16 MiB)");
    try {
        ReadTable(table, *bytes);
    } catch (const TableReadError& error) {
        return CliFail(in,
                       std::string("Invalid Inventory.txt file format. (") + error.what() + ")");
    }
    if (table.FormatError)
        return CliFail(in, "too few cells: fewer than the 864 values of a classic table",
                       ExitRefused);
    return ExitSuccess;
}

int SaveTableFile(const std::string& out, const InventoryTable& table) {
    if (!WriteTableFile(out, table)) return CliFail(out, "cannot write the file");
    return ExitSuccess;
}
