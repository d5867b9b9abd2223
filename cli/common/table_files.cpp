/*
 * Loads and saves Inventory.txt tables for the commands. Every failure is printed through CliFail
 * with the file's name and returned as its exit code.
 */
#include "cli/common/table_files.h"

#include "base/file_bytes.h"
#include "cli/common/command.h"
#include "engine/document/table_reader.h"
#include "engine/document/table_writer.h"

int LoadTableFile(const std::string& in, InventoryTable& table) {
    // The read is capped at MaxTableFileSize; a failed or refused read reports the reason
    // ReadFileOrReason gives.
    auto read = ReadFileOrReason(in, MaxTableFileSize);
    if (!read.Bytes) return CliFail(in, "cannot read the file: " + read.Reason);
    try {
        ReadTable(table, *read.Bytes);
    } catch (const TableShapeError& error) {
        return CliFail(in, error.what(), ExitRefused);
    } catch (const TableReadError& error) {
        return CliFail(in, std::string("invalid Inventory.txt file format: ") + error.what());
    }
    return ExitSuccess;
}

int SaveTableFile(const std::string& out, const InventoryTable& table) {
    std::string problem = WriteTableFile(out, table);
    if (!problem.empty()) return CliFail(out, "cannot write the file: " + problem);
    return ExitSuccess;
}
