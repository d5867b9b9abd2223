/*
 * Deterministic hash-based noise. Hash2 maps a lattice point and seed to [0, 1). ValueNoise blends
 * the four surrounding lattice values with a smoothstep. Fractal sums octaves of halving cell size
 * and weight.
 */
#include "resources/artgen/noise.h"

#include <cmath>

float Hash2(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The top 24 bits divided by 2^24 give a value in [0, 1).
    return float(h >> 8) / float(1u << 24);
}

namespace {

float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

float ValueNoise(float x, float y, float cell, uint32_t seed) {
    float fx = x / cell, fy = y / cell;
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    float tx = Smooth(fx - float(ix)), ty = Smooth(fy - float(iy));
    float top = Hash2(ix, iy, seed) + (Hash2(ix + 1, iy, seed) - Hash2(ix, iy, seed)) * tx;
    float bottom =
        Hash2(ix, iy + 1, seed) + (Hash2(ix + 1, iy + 1, seed) - Hash2(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

float Fractal(float x, float y, float cell, uint32_t seed, int octaves) {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed; for 3 octaves the weights 1, 0.5 and 0.25 total 1.75, so
        // dividing by the total keeps the range.
        sum += ValueNoise(x, y, cell, seed + uint32_t(i) * 101u) * weight;
        total += weight;
        weight *= 0.5f;
        cell *= 0.5f;
    }
    return sum / total;
}
