#pragma once

#include <cstdint>
#include <vector>

// A 32-bit ARGB surface (0xAARRGGBB), the canvas every preview layer paints on.
class Bitmap32 {
public:
    Bitmap32() = default;
    Bitmap32(int width, int height, uint32_t fill = 0) { SetSize(width, height, fill); }

    void SetSize(int width, int height, uint32_t fill = 0);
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

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};
