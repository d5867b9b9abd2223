#pragma once

#include <algorithm>

// Pixels of a surface, right and bottom exclusive; empty when Right <= Left or
// Bottom <= Top.
struct PixelBounds {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const PixelBounds&, const PixelBounds&) = default;
};

// The smallest box holding both; an empty one adds nothing.
inline PixelBounds Union(const PixelBounds& a, const PixelBounds& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The pixels in both.
inline PixelBounds Intersect(const PixelBounds& a, const PixelBounds& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}
