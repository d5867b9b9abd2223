#pragma once

#include "graphics/uninitialized_allocator.h"

#include <cstdint>
#include <vector>

// A 32-bit ARGB surface (0xAARRGGBB), the canvas every preview layer paints on.
// Rectangles are given as left, top, right, bottom with right and bottom exclusive; every
// drawing operation clips to the surface.
class Bitmap32 {
public:
    Bitmap32() = default;
    Bitmap32(int width, int height, uint32_t fill = 0) { SetSize(width, height, fill); }

    void SetSize(int width, int height, uint32_t fill = 0);
    // Pixels unspecified: for a caller that writes every one of them.
    void SetSizeToOverwrite(int width, int height);
    void Clear(uint32_t color);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    uint32_t* Line(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const uint32_t* Line(int y) const {
        return pixels_.data() + std::size_t(y) * std::size_t(width_);
    }
    uint32_t* Bits() { return pixels_.data(); }
    const uint32_t* Bits() const { return pixels_.data(); }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    uint32_t Pixel(int x, int y) const { return Contains(x, y) ? Line(y)[x] : 0; }
    void SetPixel(int x, int y, uint32_t color) {
        if (Contains(x, y)) Line(y)[x] = color;
    }
    // Blends color over the pixel by color's alpha.
    void BlendPixel(int x, int y, uint32_t color);

    // Replaces every pixel of the rectangle with color.
    void FillRect(int left, int top, int right, int bottom, uint32_t color);
    // Blends color over the rectangle by color's alpha (255 replaces, 0 leaves as is).
    void FillRectBlend(int left, int top, int right, int bottom, uint32_t color);
    // The one-pixel outline of the rectangle, blended by color's alpha.
    void FrameRectBlend(int left, int top, int right, int bottom, uint32_t color);
    // A line from (x1, y1) to (x2, y2), both ends included, blended by color's alpha.
    void LineBlend(int x1, int y1, int x2, int y2, uint32_t color);

    // Copies source with its top-left corner at (x, y), skipping pixels whose RGB equals
    // key's RGB (alpha is ignored in the comparison).
    void DrawKeyed(const Bitmap32& source, int x, int y, uint32_t key);
    // Copies every pixel of source with its top-left corner at (x, y).
    void DrawOpaque(const Bitmap32& source, int x, int y);
    // Blends source over this surface with its top-left corner at (x, y), each pixel by
    // its own alpha scaled by masterAlpha (0..255).
    void DrawBlend(const Bitmap32& source, int x, int y, uint8_t masterAlpha = 255);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t, UninitializedAllocator<uint32_t>> pixels_;
};

// Sets count pixels from to on (none when count <= 0) to color, four at a time.
void FillPixels(uint32_t* to, int count, uint32_t color);

// color blended over background by color's alpha scaled by masterAlpha.
uint32_t BlendColor(uint32_t color, uint32_t background, uint32_t masterAlpha = 255);
