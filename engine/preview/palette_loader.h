#pragma once

#include "graphics/palette.h"

#include <string>

// Fills palette from the palette file fileName names (read as a PL2 palette when its
// extension is ".PL2" in any case, else as a three-byte palette). When fileName is empty
// or cannot be read, fileName is cleared and the compiled-in "Pal_0.pal" is used.
void LoadPaletteFile(std::string& fileName, TPalette& palette);
