#pragma once

#include <string>
#include <vector>

// Starting ornivale-cli, or another program, from a benchmark and timing it whole.

// ORNIVALE_BENCH_CLI names another ornivale-cli to time, e.g. an older build; else the one
// built here.
std::string CliUnderTest();

struct ProcessTimes {
    double Wall = 0;
    double Processor = 0; // user and system time of the child
    int ExitCode = 0;
};

// Runs the program command[0] with the rest as its arguments, its output to /dev/null; its
// wall and processor time in seconds. Throws when it cannot start or does not exit.
ProcessTimes RunProcess(const std::vector<std::string>& command);
