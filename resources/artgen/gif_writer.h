#pragma once

#include "resources/artgen/canvas.h"

#include <cstdint>
#include <vector>

// A GIF89a file of one picture coloured by the built-in palette; index 0 is transparent.
std::vector<uint8_t> EncodeGif(const Canvas& picture);
