#pragma once

#include "cli/common/command.h"

// The commands built into ornivale-cli itself; each is defined in its own file.
const CliCommand& CheckCommand();
const CliCommand& TableNormalizeCommand();
const CliCommand& TableSaveCommand();
const CliCommand& TableFixGridCommand();
const CliCommand& TableCopyCommand();
const CliCommand& TableDiffCommand();
const CliCommand& Dc6InfoCommand();
const CliCommand& ResourcesListCommand();
const CliCommand& ResourcesExtractCommand();

// Every command above: the table the program looks commands up in.
CliCommandTable CoreCommands();
