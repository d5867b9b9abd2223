/*
 * Defines "table copy", which loads one inventory table, copies the layout of the row named by
 * --from onto the target that --to picks, and saves the result to -o. The option text is checked
 * first, --to and then --offset, and a bad value ends in a usage error before any file is read.
 * Only then is the table loaded, the row resolved and CopyRefusal consulted, so nothing is written
 * when the copy is refused.
 */
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/common/command_line.h"
#include "cli/common/row_option.h"
#include "cli/common/table_files.h"
#include "engine/tools/copy_request.h"
#include "engine/tools/tools_copy.h"

namespace {

// The batch form of "Copy inventories...": one source row onto the target the dialog names,
// refusing what the dialog would not let the user choose.
int Copy(const QCommandLineParser& parser) {
    const CliCommand& command = TableCopyCommand();
    const auto target = ParseCopyTarget(OptionText(parser, "to"));
    if (!target) return UsageError(command, "--to takes other-resolution, classes or all-classes");
    // Without --offset the text "80,60" is parsed as if it had been typed, so the default goes
    // through the same 0..255 check as a given value.
    const auto offset =
        ParseCopyOffset(parser.isSet("offset") ? OptionText(parser, "offset") : "80,60");
    if (!offset) return UsageError(command, "--offset takes X,Y, both 0..255");
    const std::string in = ArgumentText(parser, 0);
    InventoryTable table;
    if (int code = LoadTableFile(in, table)) return code;
    const auto row = RowOfOption(command, parser, "from", table);
    if (!row) return ExitError;
    // A non-empty refusal is printed against the input file's name and exits with ExitError; the
    // output file is never opened.
    if (const std::string refusal = CopyRefusal(table, *row, *target); !refusal.empty())
        return CliFail(in, refusal, ExitError);
    // offset->first and offset->second are X and Y, in the order the X,Y text gives them.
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
        .Example = "ornivale-cli table copy Inventory.txt -o copied.txt --from Amazon --to classes",
        .Options = {OutputOption("OUT", "the table to write"), RowOption("from", "the source row"),
                    QCommandLineOption("to",
                                       "other-resolution (the same panel), classes (every class "
                                       "of the row's resolution) or all-classes (every class of "
                                       "both resolutions)",
                                       "other-resolution|classes|all-classes"),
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
