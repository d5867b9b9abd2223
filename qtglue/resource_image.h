#pragma once

#include <QImage>
#include <string_view>

// A compiled-in picture (BMP, GIF or PNG) decoded; a null image when it is missing or
// cannot be decoded.
QImage ResourceImage(std::string_view fileLikeName);
