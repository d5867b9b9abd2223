#pragma once

#include <string>

class Bitmap32;

// Decodes a picture file (BMP and every other format Qt reads) into 32-bit ARGB pixels for
// the engine; false when the file cannot be read.
bool DecodePictureFile(const std::string& path, Bitmap32& pixels);
