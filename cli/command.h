#pragma once

#include <string>
#include <vector>

// A sub-command of ornivale-cli. Each command lives in its own file and registers itself
// with a static CliRegistration, so adding a command touches no shared list.
struct CliCommand {
    std::string Path; // words that select it, e.g. "table normalize"
    std::string Usage;
    int (*Run)(const std::vector<std::string>& args); // args after the command words
};

std::vector<CliCommand>& CliCommands();

struct CliRegistration {
    explicit CliRegistration(CliCommand command) { CliCommands().push_back(std::move(command)); }
};

// Prints "ornivale-cli: <file>: <problem>" on stderr and returns the exit code.
int CliFail(const std::string& file, const std::string& problem, int code = 1);
