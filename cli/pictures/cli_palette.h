#pragma once

#include "cli/common/command.h"
#include "graphics/palette.h"

// The palette given with --palette, read as the editor reads palette files (".PL2" by
// extension, else three-byte), or the compiled-in one without the option. Returns 0, or
// the exit code after printing why the file could not be read or is too short for a
// palette of its kind.
int LoadCliPalette(const QCommandLineParser& parser, Palette& palette);
