#pragma once

#include "resources/artgen/canvas.h"

#include <cstdint>
#include <vector>

// A PNG file of one picture coloured by the built-in palette; index 0 is transparent.
// The image data is stored uncompressed: the generator needs no compression library.
std::vector<uint8_t> EncodePng(const Canvas& picture);
