#pragma once

#include "resources/artgen/canvas.h"

#include <string_view>
#include <vector>

// The furniture every panel face is built from. Rectangles are in the panel's pixels.

// Stone blocks, the raised outer border and its gold bead, studs in the corners.
void PaintPanelBase(Canvas& panel, uint32_t seed);
// A recessed plate with a carved gold title centred on cx, its top at y.
void PaintTitle(Canvas& panel, int cx, int y, std::string_view title);
// The item grid: a gold-rimmed well of cols x rows cells covering cells.
void PaintGridWell(Canvas& panel, const Rect& cells, int cols, int rows);
// A round-cornered socket a button of that size sits in.
void PaintButtonSocket(Canvas& panel, const Rect& button);
// An equipment slot: a dark well in an iron rim.
void PaintSlotWell(Canvas& panel, const Rect& slot);
// The gold counter: a coin socket at coin and a dark box for the amount to its right.
void PaintGoldCounter(Canvas& panel, const Rect& coin, int width);
// Rows of named values in dark boxes, starting at (x, y), each row step pixels apart.
void PaintStatRows(Canvas& panel, int x, int y, int width, int step,
                   const std::vector<std::string_view>& names);
// A small pixel caption centred on cx.
void PaintCaption(Canvas& panel, int cx, int y, std::string_view text);
