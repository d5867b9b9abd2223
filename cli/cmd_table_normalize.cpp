#include "cli/commands.h"
#include "cli/common/table_files.h"

namespace {

// Reads a table as the editor does and writes it back in the game's own layout.
int Normalize(const QCommandLineParser& parser) {
    InventoryTable table;
    if (int code = LoadTableFile(ArgumentText(parser, 0), table)) return code;
    table.Source = {};
    return SaveTableFile(OptionText(parser, "o"), table);
}

} // namespace

const CliCommand& TableNormalizeCommand() {
    static const CliCommand command{
        .Words = "table normalize",
        .Synopsis = "IN -o OUT",
        .Summary = "Reads a table and writes it back in the game's own layout.",
        .Example = "ornivale-cli table normalize Inventory.txt -o clean/Inventory.txt",
        .Options = {OutputOption("OUT", "the table to write")},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o"},
        .Run = Normalize,
    };
    return command;
}
