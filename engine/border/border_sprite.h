#pragma once

#include "engine/border/border_colors.h"
#include "engine/border/border_picture.h"
#include "graphics/dc6_decoder.h"

// The box shown when a sprite has too few frames to be a border.
constexpr const char* BorderFewFramesTitle = "DC6 Error";
constexpr const char* BorderFewFramesText =
    "Provided DC6 file must have at least 10 frames.\r\nFile not loaded.";

// The pixels of content in picture matched to palette indices, transparent pixels to index 0:
// one frame's bytes.
ByteMap BorderFrameMap(const Bitmap32& picture, const BorderRect& content, ColorMatcher& matcher);

// A frame's bytes painted through palette with its top-left corner at (left, top); pixels
// whose colour is 0 are skipped.
void PaintBorderFrame(const ByteMap& map, const Palette& palette, int left, int top,
                      Bitmap32& picture);

// The first ten frames of direction 0 painted through palette onto a transparent work
// picture, each placed by its offsets from its anchor; pixels whose colour is 0 are skipped.
// False, and picture untouched, when the sprite has fewer than ten frames per direction.
bool BorderFromSprite(const Dc6Decoder& sprite, const Palette& palette, Bitmap32& picture);

// The ten-frame border sprite: each frame cropped to the content of its box, its pixels
// matched to palette indices (transparent pixels to index 0) and its offsets measured from
// its anchor. One progress step per frame.
Dc6Decoder BuildBorderSprite(const Bitmap32& picture, ColorMatcher& matcher,
                             const BorderProgress& progress = {});
