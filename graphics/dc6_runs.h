#pragma once

#include "graphics/pixel_maps.h"

#include <cstdint>
#include <span>

// Places one frame's coded runs into its map and mask, the bottom line first, writing
// every pixel and every bit: literal pixels with their bytes and a set bit, all others
// with fill and a clear bit. A literal run is read whole even past the coded span, but
// never past fileEnd. The map is at most DC6_MaxCount pixels wide; map and mask may hold
// anything before.
void DecodeRuns(std::span<const uint8_t> coded, const uint8_t* fileEnd, uint8_t fill, ByteMap& map,
                BitsMap& mask);
