#pragma once

#include "resources/artgen/canvas.h"
#include "resources/artgen/paint.h"
#include "resources/artgen/shapes.h"

#include <string_view>

// One 5 x 7 letter shape set, drawn two ways: as crisp pixels for small labels, and as
// smooth strokes (the pixels joined up) for carved titles at any size. Lower-case letters
// are drawn as capitals, as the game's interface does.

inline constexpr int kGlyphHeight = 7;

// Width in pixels of text drawn by DrawLabel with scale 1.
int LabelWidth(std::string_view text);
// Pixel text with a one-pixel shadow below right; (x, y) is its top-left corner.
void DrawLabel(Canvas& canvas, int x, int y, std::string_view text, Ramp ramp, float level);
// DrawLabel centred horizontally on cx.
void DrawLabelCentered(Canvas& canvas, int cx, int y, std::string_view text, Ramp ramp,
                       float level);

// The text as a stroke shape: letter cells of scale pixels, strokes thickness wide,
// top-left corner at (x, y).
Field TextStrokes(std::string_view text, float x, float y, float scale, float thickness);
// Width of TextStrokes' text.
float StrokesWidth(std::string_view text, float scale);
