#include "cli/commands.h"

CliCommandTable CoreCommands() {
    return {&CheckCommand(),   &TableNormalizeCommand(), &TableFixGridCommand(),
            &Dc6InfoCommand(), &ResourcesListCommand(),  &ResourcesExtractCommand()};
}
