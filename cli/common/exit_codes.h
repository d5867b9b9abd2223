#pragma once

// The exit codes of every ornivale-cli command.
enum CliExit : int {
    ExitSuccess = 0,
    // check found layout warnings.
    ExitWarnings = 1,
    // table diff found differences.
    ExitDifferent = 1,
    // A usage error, a file that cannot be read or written, content that cannot be parsed.
    ExitError = 2,
    // Content that was read but whose shape is refused.
    ExitRefused = 3,
};

// The scheme as --help prints it.
inline constexpr const char* ExitCodesHelp =
    "exit codes: 0 success; 1 check found warnings, or table diff found differences;\n"
    "2 usage error, a file that cannot be read or written, or content that cannot be parsed;\n"
    "3 content read but refused for its shape (a table whose rows cannot be placed, a picture\n"
    "of the wrong size)\n";
