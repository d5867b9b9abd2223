#pragma once

#include <QByteArray>
#include <QImage>

#include <string>

// Writes picture as PNG file bytes into png, in the form PngForm picks: 8-bit indexed (with
// its transparency when some colours have any), 24-bit RGB or 32-bit RGBA. Indexed rows are
// unfiltered and compressed by zlib; full-colour rows take the Sub filter and the run coder
// (run_deflate.h). Returns an empty text, or why nothing was encoded.
std::string EncodePng(const QImage& picture, QByteArray& png);
