#pragma once

#include "resources/artgen/canvas.h"
#include "resources/artgen/rgb_image.h"

// The pictures stored as BMP, GIF and PNG rather than DC6.

// The dim dungeon floor behind the 800x600 preview.
RgbImage PaintBackground();
// The splash (loading) and about faces, 320 x 240; index 0 marks the see-through parts.
Canvas PaintLogo(bool about);
// The two rune stones of the licence window, 28 x 28.
Canvas PaintRune(bool transmuted);
// Ornivale's name as a title plate, 173 x 80; index 0 is transparent.
Canvas PaintTitlePlate();

// The program's icon, size x size; index 0 is transparent.
Canvas PaintProgramIcon(int size);

// The colour the about window sees through.
inline constexpr Rgb kSeeThrough{255, 0, 255};
