#pragma once

#include "graphics/bitmap32.h"

#include <QImage>

#include <string>

// Far beyond any screen picture; files declaring larger sides are refused before decoding.
constexpr int MaxPictureSide = 8192;

// What reading a picture file gave: the picture, or why there is none.
struct PictureRead {
    enum Fault { None, Unreadable, TooLarge };
    QImage Picture;
    Fault Problem = None;
    std::string Reason; // for a message after the file name
};

// Reads a picture file of any format Qt knows (BMP, PNG, GIF, ...). Only regular files are
// read, so a pipe or a device never blocks; sides above maxSide are refused.
PictureRead ReadPictureFile(const std::string& path, int maxSide = MaxPictureSide);

// The engine's picture decoder: the file as 32-bit ARGB pixels, or why it cannot be read
// (larger than MaxPictureSide included).
std::string DecodePictureFile(const std::string& path, Bitmap32& pixels);

// Qt's PNG compression runs 0..100 onto zlib's levels 0..9; 11 is level 1, the fastest that
// still compresses: about three times faster than the default for a sixth more bytes.
constexpr int FastPngCompression = 11;

// Encodes picture as format ("PNG", "BMP") in memory, then writes it atomically: a failed
// write leaves no file behind and an existing one as it was. Returns an empty text, or the
// reason the picture was not written (naming the file).
std::string WritePictureFile(const std::string& path, const QImage& picture, const char* format,
                             int compression = -1);

// Writes pixels in the format the file's extension names: ".png" keeps alpha, anything
// else is a 24-bit BMP. As WritePictureFile, an empty text or the reason.
std::string WriteBitmapPicture(const std::string& path, const Bitmap32& pixels);
