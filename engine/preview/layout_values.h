#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/document/constants.h"
#include "graphics/point.h"

// The value kinds of the layout sections of Options.ini. Every position is given once per
// LayoutMode (640c, 640e, 800c, 800e), so one file describes all four screens.

// One value per LayoutMode, indexed by it.
template <class T> struct LayoutTuple {
    std::array<T, 4> Values = {};

    T& operator[](LayoutMode mode) { return Values[static_cast<int>(mode)]; }
    const T& operator[](LayoutMode mode) const { return Values[static_cast<int>(mode)]; }
    bool operator==(const LayoutTuple&) const = default;
};

// A click area: a point hits when Left <= x < Right and Top <= y < Bottom.
struct HitRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool Contains(int x, int y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
    bool operator==(const HitRect&) const = default;
};

// Entry 0 is used in both 640x480 modes, entry 1 in both 800x600 modes.
using HitArea = std::array<HitRect, 2>;
using HitAreaArray = std::array<HitArea, 4>;

inline bool HitAreaContains(const HitArea& area, bool lowRes, int x, int y) {
    return area[lowRes ? 0 : 1].Contains(x, y);
}

constexpr int MaxOrigins = 10;
using OriginList = std::array<uint8_t, MaxOrigins>;

// Ten origin codes 0..3 in list order; minus signs are ignored, codes above 3 read as 3.
OriginList ParseOrigins(std::string_view text);

// X, Y, W, H for 640x480 then for 800x600. A bad W or H empties the rectangle in that
// direction; a missing one leaves Right or Bottom at 0.
HitArea ParseHitAreas(std::string_view text);

// Four numbers in list order: the two points (x, y) of an offset tuple.
std::array<int32_t, 4> ParseOffsets(std::string_view text);

// A position tuple: one point per LayoutMode.
LayoutTuple<Point> ParsePositions(std::string_view text);
