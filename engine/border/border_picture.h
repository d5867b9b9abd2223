#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "graphics/bitmap32.h"

class EditorCore;

// The border editor's work picture: the 800x600 game screen with a 10-pixel margin, so the
// screen's pixel (x, y) lies at (x + 10, y + 10). A pixel whose value is 0 is transparent,
// every other pixel is part of the border.
constexpr int BorderWorkWidth = 820;
constexpr int BorderWorkHeight = 620;
constexpr int BorderScreenLeft = 10;
constexpr int BorderScreenTop = 10;
constexpr int BorderFrameCount = 10;

// Left, top, right, bottom; right and bottom exclusive.
struct BorderRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const BorderRect&) const = default;
};

// The box of the work picture that may become frame i, and the point its DC6 offsets are
// measured from (the frame's place on the game screen, moved by the margin).
struct BorderFrameBox {
    BorderRect Crop;
    int AnchorX = 0, AnchorY = 0;
};
extern const std::array<BorderFrameBox, BorderFrameCount> BorderFrameBoxes;

// The parts of the work picture the game can never show as border.
extern const std::array<BorderRect, 5> BorderUnusableRegions;

// Reports a long conversion's progress: done steps out of total.
using BorderProgress = std::function<void(int done, int total)>;

// An all-transparent work picture.
Bitmap32 EmptyBorderPicture();

// Fills the unusable regions with color.
void FillUnusableRegions(Bitmap32& picture, uint32_t color);

// The smallest rectangle inside box holding every non-zero pixel of picture, found from the
// outside in; a box without any gives the 1 x 1 rectangle at its top-left corner.
BorderRect CropImage(const Bitmap32& picture, const BorderRect& box);

// A game-screen picture (800x600) placed on a transparent work picture at the margin.
Bitmap32 PlaceScreenPicture(const Bitmap32& screen);

// The preview's ten border maps painted in the preview's current layout mode, as a work
// picture; in the modes without a border it stays empty.
Bitmap32 BorderFromProject(EditorCore& engine);
