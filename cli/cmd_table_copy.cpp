#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/common/command_line.h"
#include "cli/common/table_files.h"
#include "engine/document/row_names.h"
#include "engine/tools/copy_request.h"
#include "engine/tools/tools_copy.h"

namespace {

// The batch form of "Copy inventories...": one source row onto the target the dialog names,
// refusing what the dialog would not let the user choose.
int Copy(const QCommandLineParser& parser) {
    const CliCommand& command = TableCopyCommand();
    const auto target = ParseCopyTarget(OptionText(parser, "to"));
    if (!target) return UsageError(command, "--to takes other-resolution, classes or all-classes");
    const auto offset =
        ParseCopyOffset(parser.isSet("offset") ? OptionText(parser, "offset") : "80,60");
    if (!offset) return UsageError(command, "--offset takes X,Y, both 0..255");
    const std::string from = OptionText(parser, "from");
    const std::string in = ArgumentText(parser, 0);
    InventoryTable table;
    if (int code = LoadTableFile(in, table)) return code;
    const auto row = ResolveRow(table, from);
    if (!row)
        return UsageError(command, "--from: the table has no row '" + QString::fromStdString(from) +
                                       "' (a row name as the table spells it or as the game "
                                       "names it, or an index 0..31)");
    if (const std::string refusal = CopyRefusal(table, *row, *target); !refusal.empty())
        return CliFail(in, refusal, ExitError);
    CopyInventories(table, *row, *target, offset->first, offset->second);
    return SaveTableFile(OptionText(parser, "o"), table);
}

} // namespace

const CliCommand& TableCopyCommand() {
    static const CliCommand command{
        .Words = "table copy",
        .Synopsis = "IN -o OUT --from ROW --to other-resolution|classes|all-classes "
                    "[--offset X,Y]",
        .Summary = "Copies one panel's layout onto the same panel at the other resolution or "
                   "onto the classes, as \"Copy inventories...\" does.",
        .Options = {OutputOption("OUT", "the table to write"),
                    QCommandLineOption("from",
                                       "the source row: its name as the table spells it, "
                                       "else its standard name (both ignoring case), else an "
                                       "index 0..31",
                                       "ROW"),
                    QCommandLineOption("to",
                                       "other-resolution (the same panel), classes (every class "
                                       "of the row's resolution) or all-classes (every class of "
                                       "both resolutions)",
                                       "TARGET"),
                    QCommandLineOption("offset",
                                       "what 800x600 adds to 640x480 edges, both 0..255 "
                                       "(default 80,60; not used by classes)",
                                       "X,Y")},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o", "from", "to"},
        .Run = Copy,
    };
    return command;
}
