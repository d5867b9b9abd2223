#pragma once

#include "graphics/bitmap32.h"

#include <QImage>

// A copy of pixels as an ARGB32 picture.
QImage ImageOfBitmap(const Bitmap32& pixels);

// A copy of pixels as an ARGB32 picture: pixels of the key colour transparent, every other
// one opaque.
QImage KeyedImageOfBitmap(const Bitmap32& pixels, uint32_t key);

// The pixels seen as a picture, opaque RGB32 unless told, without a copy: valid while
// pixels keep their size.
QImage ImageViewOfBitmap(const Bitmap32& pixels, QImage::Format format = QImage::Format_RGB32);

// The pixels seen as an ARGB32 picture that painting changes, without a copy.
QImage PaintableImageOfBitmap(Bitmap32& pixels);

// image in any format copied into pixels as ARGB32.
void BitmapOfImage(const QImage& image, Bitmap32& pixels);
