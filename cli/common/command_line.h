#pragma once

#include "cli/common/command.h"

// The command whose words begin args; nullptr when none does. words gets its word count.
const CliCommand* FindCommand(const CliCommandTable& table, const QStringList& args,
                              qsizetype& words);

// Starts the command's application, parses args (what follows the command's words) and
// runs it; returns the exit code.
int RunCommand(const CliCommand& command, int& argc, char** argv, const QStringList& args);

// The program's arguments after its name.
QStringList ProgramArguments(int argc, char** argv);

// What the arguments ask of table: a command, the program's or a group's help, the version,
// or a usage error. Returns the exit code. A write past the file size limit fails with its
// reason rather than ending the program by a signal.
int RunProgram(int& argc, char** argv, const CliCommandTable& table);

// Prints problem and the command's usage line on stderr; returns ExitError.
int UsageError(const CliCommand& command, const QString& problem);
