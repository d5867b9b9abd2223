#include "cli/command.h"
#include "cli/table_files.h"

namespace {

const std::string NormalizeUsage = "table normalize IN -o OUT";

// Reads a table as the editor does and writes it back in the game's own layout.
int Normalize(const std::vector<std::string>& args) {
    std::string in, out;
    if (!ParseInOut(args, NormalizeUsage, in, out)) return 1;
    InventoryTable table;
    if (int code = LoadTableFile(in, table)) return code;
    return SaveTableFile(out, table);
}

const CliRegistration normalize({"table normalize", "IN -o OUT", Normalize});

} // namespace
