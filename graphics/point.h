#pragma once

#include <cstdint>

// A point in game-screen pixels.
struct Point {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A point that sums 32-bit coordinates without wrapping.
struct Point64 {
    int64_t X = 0;
    int64_t Y = 0;
    friend bool operator==(const Point64&, const Point64&) = default;
};
