#pragma once

#include <cstdint>

// A point in game-screen pixels.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A point that sums 32-bit coordinates without wrapping.
struct TPoint64 {
    int64_t X = 0;
    int64_t Y = 0;
    friend bool operator==(const TPoint64&, const TPoint64&) = default;
};
