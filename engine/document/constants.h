#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "graphics/layout_mode.h"

// The game's screens: 800x600, and 640x480 for the low-resolution rows.
constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr int LowResWidth = 640;
constexpr int LowResHeight = 480;

// The game's rows: 0..15 are the 640x480 panels, row r + 16 the same panel at 800x600.
constexpr int RowCount = 32;
constexpr int ClassicRowCount = 12;
// The newest Diablo II: Resurrected tables add the Warlock class after the game's rows.
constexpr int WarlockRow = 32;
constexpr int Warlock2Row = 33;
// Rows a table can hold: the game's rows and the Warlock's two.
constexpr int TableRowCount = 34;
// The character classes: the game's seven and the Warlock.
constexpr int ClassCount = 8;
constexpr int PartCount = 12;
constexpr int ValuesPerPart = 6;
constexpr int ValuesPerRow = PartCount * ValuesPerPart;

// Scoped because "main" cannot name a global enumerator; tables index parts by int.
enum class PartKind : int {
    main = 0,
    grid,
    rArm,
    torso,
    lArm,
    head,
    neck,
    rHand,
    lHand,
    belt,
    feet,
    gloves
};

// The ten equipment slots follow the panel and the grid.
constexpr bool IsSlot(PartKind part) {
    return part >= PartKind::rArm;
}
constexpr PartKind PartAt(int index) {
    return PartKind(index);
}
constexpr int PartIndex(PartKind part) {
    return static_cast<int>(part);
}

// A part's four edges, in the order a row stores them.
enum class Edge : int { Left = 0, Right, Top, Bottom };
// A slot's two sizes, in the order a row stores them.
enum class SizeAxis : int { Width = 0, Height };

enum class GameVersion { Classic, Expansion };

// File order: rows 0..11, the expansion separator, rows 12..31.
extern const std::array<std::string_view, 33> RowNames;
extern const std::array<std::string_view, 73> ColumnNamesExpansion;
extern const std::array<std::string_view, 73> ColumnNamesClassic;
extern const std::array<std::string_view, PartCount> PartDisplayNames;

extern const std::array<std::string_view, 2> WarlockRowNames;

// Standard name of table row r (0..33).
inline std::string_view RowName(int row) {
    if (row >= RowCount) return WarlockRowNames[size_t(row - RowCount)];
    return RowNames[size_t(row < ClassicRowCount ? row : row + 1)];
}
