#pragma once

#include <QString>

class Bitmap32;

// Writes 32-bit ARGB pixels as a picture chosen by the file's extension: ".png" keeps
// alpha, anything else is written as a 24-bit BMP. The file is replaced atomically.
// Returns the reason of a failure, or an empty text.
QString WritePictureFile(const QString& path, const Bitmap32& pixels);
