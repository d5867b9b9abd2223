#include "cli/common/table_files.h"

#include "base/file_bytes.h"
#include "cli/common/command.h"
#include "engine/document/table_reader.h"
#include "engine/document/table_writer.h"

namespace {

// The reader's reasons start in lower case to follow a colon; here they follow a full stop.
std::string Sentence(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    return text;
}

} // namespace

int LoadTableFile(const std::string& in, InventoryTable& table) {
    auto read = ReadFileOrReason(in, MaxTableFileSize);
    if (!read.Bytes) return CliFail(in, "cannot read the file: " + read.Reason);
    try {
        ReadTable(table, *read.Bytes);
    } catch (const TableShapeError& error) {
        return CliFail(in, error.what(), ExitRefused);
    } catch (const TableReadError& error) {
        return CliFail(in, "Invalid Inventory.txt file format. " + Sentence(error.what()));
    }
    return ExitSuccess;
}

int SaveTableFile(const std::string& out, const InventoryTable& table) {
    std::string problem = WriteTableFile(out, table);
    if (!problem.empty()) return CliFail(out, "cannot write the file: " + problem);
    return ExitSuccess;
}
