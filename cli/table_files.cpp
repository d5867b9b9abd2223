/*
 * Helpers for the table commands. ParseInOut accepts two argument orders. LoadTableFile reads and
 * parses an Inventory.txt, giving read, format and cell-count failures each their own exit code.
 * SaveTableFile writes a table back.
 */
#include "cli/table_files.h"

#include <cstdio>

#include "cli/command.h"
#include "engine/document/table_reader.h"
#include "engine/document/table_writer.h"
#include "graphics/file_bytes.h"

bool ParseInOut(const std::vector<std::string>& args, const std::string& usage, std::string& in,
                std::string& out) {
    // Both orders give the same result: {"a.txt","-o","b.txt"} and {"-o","b.txt","a.txt"} each set
    // in to a.txt and out to b.txt.
    if (args.size() == 3 && args[1] == "-o") {
        in = args[0];
        out = args[2];
    } else if (args.size() == 3 && args[0] == "-o") {
        out = args[1];
        in = args[2];
    } else {
        std::fprintf(stderr, "usage: ornivale-cli %s\n", usage.c_str());
        return false;
    }
    return true;
}

int LoadTableFile(const std::string& in, InventoryTable& table) {
    // The read is capped at MaxTableFileSize; a missing, unreadable or larger file all come back
    // as no bytes.
    auto bytes = ReadFileBytes(in, MaxTableFileSize);
    if (!bytes) return CliFail(in, "cannot read the file (missing, unreadable or over 16 MiB)");
    try {
        // A parse failure throws TableReadError, whose text goes into the message, and the exit
        // code is ExitRejectedTable.
        ReadTable(table, *bytes);
    } catch (const TableReadError& error) {
        return CliFail(in, std::string("Invalid Inventory.txt file format. (") + error.what() + ")",
                       ExitRejectedTable);
    }
    // ReadTable can finish without throwing yet set FormatError; that case gets its own code,
    // ExitTooFewCells.
    if (table.FormatError)
        return CliFail(in, "too few cells: fewer than the 864 values of a classic table",
                       ExitTooFewCells);
    return 0;
}

int SaveTableFile(const std::string& out, const InventoryTable& table) {
    if (!WriteTableFile(out, table)) return CliFail(out, "cannot write the file");
    return 0;
}
