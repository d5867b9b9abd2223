#pragma once

#include <cstdint>

// Deterministic noise: the same arguments give the same value on every machine.

// A value in [0, 1) for one lattice point.
float Hash2(int x, int y, uint32_t seed);
// Smoothly interpolated noise in [0, 1) with features about cell pixels wide.
float ValueNoise(float x, float y, float cell, uint32_t seed);
// Several octaves of ValueNoise, still in [0, 1).
float Fractal(float x, float y, float cell, uint32_t seed, int octaves = 3);
