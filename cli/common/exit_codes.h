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
