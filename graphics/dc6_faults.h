#pragma once

#include <string>
#include <vector>

#include "graphics/dc6_decoder.h"

// The names of the conditions a loaded sprite's header and frames are in.
std::vector<std::string> HeaderConditionNames(const Dc6Decoder& sprite);
std::vector<std::string> FrameConditionNames(const Dc6Decoder& sprite, int dir, int frame);

// What is wrong with a loaded sprite, in one line ("header: ...; direction 0 frame 3: ..."),
// empty when nothing is.
std::string Dc6Faults(const Dc6Decoder& sprite);
