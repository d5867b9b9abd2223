#pragma once

#include "cli/common/command.h"

// The help texts, wrapped to fit a terminal of 80 columns.

// text after lead, its words flowing on lines that start indent spaces in; a bracketed
// group such as "[--mode M]" stays on one line.
QString Wrapped(const QString& lead, const QString& text, qsizetype indent);

// "usage: ornivale-cli WORDS SYNOPSIS", wrapped.
QString UsageText(const CliCommand& command);

// A command's help: usage, summary, the options shown, its example and the exit codes.
QString CommandHelp(const CliCommand& command, const QList<QCommandLineOption>& options);

// The program's help (group empty) or a group's: every command of table in it, one line
// each, and the exit codes.
QString CommandListHelp(const CliCommandTable& table, const QString& group);

// The exit codes as the help prints them.
QString ExitCodesHelp();
