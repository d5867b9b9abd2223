#pragma once

#include "graphics/dc6_decoder.h"
#include "graphics/palette.h"
#include "graphics/pixel_maps.h"

#include <QImage>

// Sprite frames as pictures and pictures as sprite frames.

// Frame f of direction d as an ARGB picture: opaque pixels in their palette colour with
// alpha 255, transparent pixels alpha 0.
QImage Dc6FramePicture(const Dc6Decoder& sprite, int d, int f, const Palette& palette);

// picture as a frame's indices: alpha below 128 is index 0 (transparent), every other
// pixel the nearest palette colour among 0..limit.
ByteMap FrameMapOfPicture(const QImage& picture, const Palette& palette, int limit);
