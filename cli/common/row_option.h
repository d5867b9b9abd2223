#pragma once

#include "cli/common/command.h"
#include "engine/document/inventory_table.h"

#include <optional>

// The options that name a table's row: render's --row and table copy's --from.

// An option name whose value names a row; role says which row it is ("the source row").
QCommandLineOption RowOption(const QString& name, const QString& role);

// The row option name names among the rows table has: its name as the file spells it, else
// its standard name, else an index 0..31. Nothing after the usage error of command.
std::optional<int> RowOfOption(const CliCommand& command, const QCommandLineParser& parser,
                               const QString& name, const InventoryTable& table);
