#pragma once

#include <QImage>

// The cheapest form of a picture for a PNG that keeps every pixel: indexed when the picture
// holds at most 256 colours (libpng writes indexed rows without its adaptive row filter,
// which costs most of the writing), else 24-bit when every pixel is opaque, else 32-bit.
QImage PngForm(const QImage& picture);
