#pragma once

#include <cstdint>
#include <vector>

struct Rect {
    int X = 0, Y = 0, W = 0, H = 0;
    int Right() const { return X + W; }
    int Bottom() const { return Y + H; }
    bool Contains(int x, int y) const { return x >= X && y >= Y && x < X + W && y < Y + H; }
    Rect Inset(int d) const { return {X + d, Y + d, W - 2 * d, H - 2 * d}; }
    Rect Moved(int dx, int dy) const { return {X + dx, Y + dy, W, H}; }
};

// An 8-bit picture of palette indices; index 0 is transparent in every sprite.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, uint8_t fill = 0)
        : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    uint8_t Get(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : 0; }
    void Set(int x, int y, uint8_t value) {
        if (Contains(x, y)) pixels_[Index(x, y)] = value;
    }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

    void Fill(const Rect& area, uint8_t value);
    // Copies every non-transparent pixel of source with its top-left corner at (x, y).
    void Blit(const Canvas& source, int x, int y);
    // The part of this picture inside area (outside pixels are transparent).
    Canvas Crop(const Rect& area) const;
    // The smallest rectangle inside area holding every non-transparent pixel; a 1 x 1
    // rectangle at area's corner when there is none.
    Rect ContentBox(const Rect& area) const;

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};
