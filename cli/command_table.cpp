#include "cli/commands.h"

CliCommandTable CoreCommands() {
    return {&CheckCommand(),           &TableNormalizeCommand(), &TableSaveCommand(),
            &TableFixGridCommand(),    &Dc6InfoCommand(),        &ResourcesListCommand(),
            &ResourcesExtractCommand()};
}
