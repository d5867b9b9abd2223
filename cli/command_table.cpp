/*
 * Lists each built-in command once, by a pointer to the static object its function returns.
 */
#include "cli/commands.h"

CliCommandTable CoreCommands() {
    return {&CheckCommand(),        &TableNormalizeCommand(), &TableSaveCommand(),
            &TableFixGridCommand(), &TableCopyCommand(),      &TableDiffCommand(),
            &Dc6InfoCommand(),      &ResourcesListCommand(),  &ResourcesExtractCommand()};
}
