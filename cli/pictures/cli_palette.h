#pragma once

#include "graphics/palette.h"

#include <string>

// The palette given with --palette, read as the editor reads palette files (".PL2" by
// extension, else three-byte), or the compiled-in one when path is empty. Returns 0, or
// the exit code after printing why the file could not be read.
int LoadCliPalette(const std::string& path, Palette& palette);
