#include "graphics/bitmap32.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// A rectangle clipped to a surface; empty when right <= left or bottom <= top.
struct Clip {
    int left, top, right, bottom;
    bool Empty() const { return right <= left || bottom <= top; }
};

Clip ClipRect(int left, int top, int right, int bottom, int width, int height) {
    return {std::max(left, 0), std::max(top, 0), std::min(right, width), std::min(bottom, height)};
}

// The part of a source of size (w, h) placed at (x, y) that lands on the target, in
// target coordinates.
Clip ClipPlacement(int x, int y, int w, int h, int width, int height) {
    return ClipRect(x, y, x + w, y + h, width, height);
}

} // namespace

uint32_t BlendColor(uint32_t color, uint32_t background, uint32_t masterAlpha) {
    uint32_t a = ((color >> 24) * masterAlpha + 127) / 255;
    if (a == 0) return background;
    if (a >= 255) return color | 0xFF000000u;
    uint32_t inv = 255 - a;
    uint32_t rb = ((color & 0x00FF00FFu) * a + (background & 0x00FF00FFu) * inv);
    uint32_t g = ((color & 0x0000FF00u) * a + (background & 0x0000FF00u) * inv);
    // Division by 255 on each channel, rounding: (v + 128 + ((v + 128) >> 8)) >> 8.
    rb += 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g += 0x00008000u;
    g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
    uint32_t outA = a + ((background >> 24) * inv + 127) / 255;
    return (outA << 24) | rb | g;
}

void FillPixels(uint32_t* to, int count, uint32_t color) {
    // The compiler's portable vector type: a plain fill loop stays one pixel at a time at
    // the optimisation level of a release build.
    using Lanes = uint32_t __attribute__((vector_size(16)));
    const Lanes four = {color, color, color, color};
    int x = 0;
    for (; x + 4 <= count; x += 4)
        std::memcpy(to + x, &four, sizeof four);
    for (; x < count; ++x)
        to[x] = color;
}

void Bitmap32::SetSizeToOverwrite(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.resize(std::size_t(width_) * std::size_t(height_));
}

void Bitmap32::SetSize(int width, int height, uint32_t fill) {
    SetSizeToOverwrite(width, height);
    Clear(fill);
}

void Bitmap32::Clear(uint32_t color) {
    if (pixels_.empty()) return;
    // One line is filled and copied to the others: the C library's copy is vectorised
    // where a plain fill loop is not at the optimisation level of a release build.
    std::fill_n(pixels_.data(), width_, color);
    const std::size_t lineBytes = std::size_t(width_) * sizeof(uint32_t);
    for (int y = 1; y < height_; ++y)
        std::memcpy(Line(y), Line(0), lineBytes);
}

void Bitmap32::BlendPixel(int x, int y, uint32_t color) {
    if (Contains(x, y)) Line(y)[x] = BlendColor(color, Line(y)[x]);
}

void Bitmap32::FillRect(int left, int top, int right, int bottom, uint32_t color) {
    Clip c = ClipRect(left, top, right, bottom, width_, height_);
    if (c.Empty()) return;
    for (int y = c.top; y < c.bottom; ++y)
        FillPixels(Line(y) + c.left, c.right - c.left, color);
}

void Bitmap32::FillRectBlend(int left, int top, int right, int bottom, uint32_t color) {
    uint32_t alpha = color >> 24;
    if (alpha == 0) return;
    if (alpha == 255) return FillRect(left, top, right, bottom, color);
    Clip c = ClipRect(left, top, right, bottom, width_, height_);
    if (c.Empty()) return;
    for (int y = c.top; y < c.bottom; ++y) {
        uint32_t* row = Line(y);
        for (int x = c.left; x < c.right; ++x)
            row[x] = BlendColor(color, row[x]);
    }
}

void Bitmap32::FrameRectBlend(int left, int top, int right, int bottom, uint32_t color) {
    if (right <= left || bottom <= top) return;
    FillRectBlend(left, top, right, top + 1, color);
    if (bottom - top > 1) FillRectBlend(left, bottom - 1, right, bottom, color);
    FillRectBlend(left, top + 1, left + 1, bottom - 1, color);
    if (right - left > 1) FillRectBlend(right - 1, top + 1, right, bottom - 1, color);
}

void Bitmap32::LineBlend(int x1, int y1, int x2, int y2, uint32_t color) {
    if (y1 == y2) return FillRectBlend(std::min(x1, x2), y1, std::max(x1, x2) + 1, y1 + 1, color);
    if (x1 == x2) return FillRectBlend(x1, std::min(y1, y2), x1 + 1, std::max(y1, y2) + 1, color);
    // Bresenham; clipped per pixel, which is fine for the short diagonals the preview uses.
    long dx = std::labs(long(x2) - x1), dy = -std::labs(long(y2) - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long err = dx + dy;
    for (;;) {
        BlendPixel(x1, y1, color);
        if (x1 == x2 && y1 == y2) break;
        long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void Bitmap32::DrawKeyed(const Bitmap32& source, int x, int y, uint32_t key) {
    Clip c = ClipPlacement(x, y, source.width_, source.height_, width_, height_);
    if (c.Empty()) return;
    key &= 0x00FFFFFFu;
    for (int ty = c.top; ty < c.bottom; ++ty) {
        const uint32_t* from = source.Line(ty - y) + (c.left - x);
        uint32_t* to = Line(ty) + c.left;
        for (int n = c.right - c.left; n > 0; --n, ++from, ++to)
            if ((*from & 0x00FFFFFFu) != key) *to = *from;
    }
}

void Bitmap32::DrawOpaque(const Bitmap32& source, int x, int y) {
    Clip c = ClipPlacement(x, y, source.width_, source.height_, width_, height_);
    if (c.Empty()) return;
    for (int ty = c.top; ty < c.bottom; ++ty) {
        const uint32_t* from = source.Line(ty - y) + (c.left - x);
        std::copy(from, from + (c.right - c.left), Line(ty) + c.left);
    }
}

void Bitmap32::DrawBlend(const Bitmap32& source, int x, int y, uint8_t masterAlpha) {
    Clip c = ClipPlacement(x, y, source.width_, source.height_, width_, height_);
    if (c.Empty() || masterAlpha == 0) return;
    for (int ty = c.top; ty < c.bottom; ++ty) {
        const uint32_t* from = source.Line(ty - y) + (c.left - x);
        uint32_t* to = Line(ty) + c.left;
        for (int n = c.right - c.left; n > 0; --n, ++from, ++to)
            *to = BlendColor(*from, *to, masterAlpha);
    }
}
