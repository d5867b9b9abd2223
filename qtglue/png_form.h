#pragma once

#include <QImage>

// The cheapest form of a picture for a PNG that keeps every pixel: Indexed8 when the picture
// holds at most 256 colours (a third of the bytes to write, or a quarter), else RGB32 when
// every pixel is opaque (written as 24-bit), else ARGB32.
QImage PngForm(const QImage& picture);
