#pragma once

#include "graphics/dc6_decoder.h"

#include <optional>
#include <string>

// The sprite in file, or nothing (after printing why) when the file cannot be read or is no
// DC6 sprite at all. A damaged sprite loads, its faults recorded in its conditions.
std::optional<Dc6Decoder> LoadSpriteFile(const std::string& file);
