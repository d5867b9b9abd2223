#pragma once

#include "cli/common/command.h"
#include "graphics/palette.h"

// The palette range the commands that match colours match them in.

// The mode --palette-mode names, act-safe when it is not given. Returns 0, or the exit code
// after the usage error of command (an unknown mode, or --mode given).
int ReadPaletteMode(const CliCommand& command, const QCommandLineParser& parser, PaletteMode& mode);

// As ReadPaletteMode, for commands whose --mode is the resolution and game.
int ReadPaletteModeOption(const CliCommand& command, const QCommandLineParser& parser,
                          PaletteMode& mode);
