#pragma once

#include "graphics/dc6_decoder.h"

#include <string>

// What `dc6 info` prints: the header, the header conditions and every frame in
// direction-major order, as one JSON object or as readable text.
std::string DC6ReportJson(const Dc6Decoder& sprite);
std::string DC6ReportText(const Dc6Decoder& sprite);
