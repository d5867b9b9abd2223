#pragma once

#include "graphics/bitmap32.h"

constexpr int ZoomBoxSize = 128;
constexpr uint32_t ZoomFrameColor = 0xFF00FF00;

// Enlarges the square around (x, y) of the shown image into the 128x128 box by pixel
// repetition: 2x, 4x or 8x for level 0, 1, 2. Outside the image the box is black. With
// frame set, a green frame rings the enlarged pixel under the pointer.
void DrawZoomBox(const Bitmap32& shown, int x, int y, int level, bool frame, Bitmap32& box);
