#pragma once

#include "graphics/dc6_decoder.h"

#include <string>

// What `dc6 info` prints: the header, the header conditions and every frame in
// direction-major order, as one JSON object or as readable text.
std::string DC6ReportJson(const TDC6_Decoder& sprite);
std::string DC6ReportText(const TDC6_Decoder& sprite);
