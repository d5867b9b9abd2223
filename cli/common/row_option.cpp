/*
 * Describes an option whose value names a table row and resolves that value against a table. A
 * name the table cannot place becomes a usage error for the command.
 */
#include "cli/common/row_option.h"

#include "cli/common/command_line.h"
#include "engine/document/row_names.h"

QCommandLineOption RowOption(const QString& name, const QString& role) {
    return {name,
            role + ": its name as the table spells it, else its standard name (both ignoring "
                   "case), else an index 0..31",
            "ROW"};
}

// The value goes to ResolveRow unchanged. When it yields nothing, the message quotes the text
// exactly as given and the empty optional is still returned to the caller.
std::optional<int> RowOfOption(const CliCommand& command, const QCommandLineParser& parser,
                               const QString& name, const InventoryTable& table) {
    const QString text = parser.value(name);
    const auto row = ResolveRow(table, text.toStdString());
    if (!row)
        UsageError(command, "--" + name + ": the table has no row '" + text +
                                "' (a row name as the table spells it or as the game names it, "
                                "or an index 0..31)");
    return row;
}
