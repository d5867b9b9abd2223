#pragma once

#include <string>

#include "engine/border/border_colors.h"
#include "engine/border/border_picture.h"

// Why a picture of this size cannot be imported, naming its size and the sizes taken (the
// work picture and the game screen); empty when the size is one of them.
std::string BorderSizeRefusal(int width, int height);

// The border's colours on any picture: pixels with alpha 0 count as black, and black is
// transparent. Without a matcher every other colour stays; with one, every pixel takes its
// nearest palette colour (one progress step per column), so pixels matching a black palette
// entry become transparent.
void MatchBorderColors(Bitmap32& picture, ColorMatcher* convert,
                       const BorderProgress& progress = {});

// A loaded picture (of a size BorderSizeRefusal accepts) as the border: a game-screen
// picture is placed at the margin, pixels with alpha 0 count as black, and the unusable
// regions are cleared. Without a matcher every black pixel becomes transparent and every
// other colour stays; with one, every pixel takes its nearest palette colour (one progress
// step per column), so pixels matching a black palette entry become transparent.
Bitmap32 ImportBorderPicture(const Bitmap32& loaded, ColorMatcher* convert,
                             const BorderProgress& progress = {});
