#pragma once

#include "resources/artgen/canvas.h"
#include "resources/artgen/palette.h"

#include <cstdint>
#include <vector>

// A true-colour picture, top line first.
struct RgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<Rgb> Pixels;

    RgbImage() = default;
    RgbImage(int width, int height, Rgb fill = {})
        : Width(width), Height(height), Pixels(std::size_t(width) * height, fill) {}
    Rgb& At(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
    const Rgb& At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
};

// The canvas through the palette; index 0 becomes transparentColor.
RgbImage ToRgb(const Canvas& canvas, Rgb transparentColor);

// An uncompressed 24-bit BMP file.
std::vector<uint8_t> EncodeBmp(const RgbImage& image);
