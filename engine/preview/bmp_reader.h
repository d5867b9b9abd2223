#pragma once

#include <cstdint>
#include <span>

#include "graphics/bitmap32.h"

// Reads an uncompressed 24- or 32-bit BMP (bottom-up or top-down) into opaque pixels. The
// compiled-in pictures are of this kind; anything else, or a file too short for what its
// header declares, gives false and leaves pixels as they were.
bool ReadBmp(std::span<const uint8_t> bytes, Bitmap32& pixels);

// Nearest-neighbour copy of source filling the whole of destination.
void ScaleNearest(const Bitmap32& source, Bitmap32& destination);
