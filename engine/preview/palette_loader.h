#pragma once

#include "graphics/palette.h"

#include <array>
#include <cstdint>
#include <string>

// Fills palette from the palette file fileName names (read as a PL2 palette when its
// extension is ".PL2" in any case, else as a three-byte palette). When fileName is empty
// or cannot be read, fileName is cleared and the compiled-in "Pal_0.pal" is used. Returns
// why a named file could not be read; empty otherwise.
std::string LoadPaletteFile(std::string& fileName, Palette& palette);

// Our compiled-in art is painted in our own palette. Under another palette each of its
// indices is mapped to the index of the nearest colour there (MatchColor over all 256), so
// the art keeps its look under any palette the user configures.
std::array<uint8_t, 256> BuiltInIndexMap(const Palette& inUse);
// The colours the compiled-in art paints with under inUse: inUse at each mapped index.
Palette BuiltInColorsUnder(const Palette& inUse);
