#pragma once

#include "graphics/dc6_decoder.h"
#include "graphics/palette.h"

#include <QImage>

// Frame f of direction d as an ARGB picture: opaque pixels in their palette colour with
// alpha 255, transparent pixels alpha 0.
QImage Dc6FramePicture(const Dc6Decoder& sprite, int d, int f, const Palette& palette);
