#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Table values are any 32-bit numbers; sums of them saturate instead of wrapping.
inline int32_t SaturateToInt32(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}
