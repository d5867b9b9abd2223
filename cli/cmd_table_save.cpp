#include "cli/commands.h"
#include "cli/common/table_files.h"

namespace {

// Reads a table and writes it as the editor's Save does: an unedited table comes back
// byte for byte.
int Save(const QCommandLineParser& parser) {
    InventoryTable table;
    if (int code = LoadTableFile(ArgumentText(parser, 0), table)) return code;
    return SaveTableFile(OptionText(parser, "o"), table);
}

} // namespace

const CliCommand& TableSaveCommand() {
    static const CliCommand command{
        .Words = "table save",
        .Synopsis = "IN -o OUT",
        .Summary = "Reads a table and writes it as the editor's Save does, keeping the file's "
                   "own layout.",
        .Example = "ornivale-cli table save Inventory.txt -o saved/Inventory.txt",
        .Options = {OutputOption("OUT", "the table to write")},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o"},
        .Run = Save,
    };
    return command;
}
