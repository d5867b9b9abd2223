#pragma once

#include <cstdint>
#include <string>

// A picture's or a box's size as messages show it: "640 x 480".
inline std::string SizeText(int64_t width, int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}
