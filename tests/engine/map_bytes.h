#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A map's bytes as a vector, so tests compare and print them whole.
inline std::vector<uint8_t> Bytes(std::span<const uint8_t> bits) {
    return {bits.begin(), bits.end()};
}
