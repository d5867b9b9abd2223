#pragma once

#include <array>
#include <cstddef>

// The four screens a panel is laid out for: resolution (640x480 or 800x600) and game
// (classic or expansion), in the order layout lists and placements store them.
enum class LayoutMode : int { m640c = 0, m640e = 1, m800c = 2, m800e = 3 };

constexpr std::array<LayoutMode, 4> AllLayoutModes = {LayoutMode::m640c, LayoutMode::m640e,
                                                      LayoutMode::m800c, LayoutMode::m800e};

constexpr LayoutMode ToLayoutMode(bool lowRes, bool classic) {
    if (lowRes) return classic ? LayoutMode::m640c : LayoutMode::m640e;
    return classic ? LayoutMode::m800c : LayoutMode::m800e;
}

constexpr std::size_t LayoutIndex(LayoutMode mode) {
    return static_cast<std::size_t>(mode);
}
