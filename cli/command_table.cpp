#include "cli/commands.h"

CliCommandTable CoreCommands() {
    return {&CheckCommand(),         &TableNormalizeCommand(),  &TableSaveCommand(),
            &TableFixGridCommand(),  &TableCopyCommand(),       &Dc6InfoCommand(),
            &ResourcesListCommand(), &ResourcesExtractCommand()};
}
