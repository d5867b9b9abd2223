#include "cli/commands.h"

CliCommandTable CoreCommands() {
    return {&CheckCommand(),           &TableNormalizeCommand(), &TableFixGridCommand(),
            &TableCopyCommand(),       &Dc6InfoCommand(),        &ResourcesListCommand(),
            &ResourcesExtractCommand()};
}
