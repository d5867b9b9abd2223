#pragma once

#include "graphics/bitmap32.h"

#include <QImage>

#include <functional>
#include <string>

// Far beyond any screen picture; files declaring larger sides are refused before decoding.
constexpr int MaxPictureSide = 8192;

// The preview shows its background at 800x600: a larger picture than a large screen's only
// costs memory, a quarter of a gigabyte at MaxPictureSide.
constexpr int MaxBackgroundSide = 4096;

// What reading a picture file gave: the picture, or why there is none.
struct PictureRead {
    enum Fault { None, Unreadable, TooLarge, WrongSize };
    QImage Picture;
    Fault Problem = None;
    std::string Reason; // for a message after the file name
};

// Why a reader does not take a picture of this size, or an empty text when it does.
using PictureSizeRule = std::function<std::string(int width, int height)>;

// Reads a picture file of any format Qt knows (BMP, PNG, GIF, ...). Only regular files are
// read, so a pipe or a device never blocks. The size the file declares is judged before any
// pixel is decoded, and the decoder may allocate no more than that size needs.
// Sides above maxSide are TooLarge.
PictureRead ReadPictureFile(const std::string& path, int maxSide = MaxPictureSide);
// As above, for a reader that takes only the sizes rule accepts: any other is WrongSize with
// the rule's reason.
PictureRead ReadPictureFile(const std::string& path, const PictureSizeRule& rule);

// The engine's picture decoder, for the preview's background: the file as 32-bit ARGB
// pixels, or why it cannot be read (sides above MaxBackgroundSide included).
std::string DecodePictureFile(const std::string& path, Bitmap32& pixels);

// picture encoded as format ("PNG", "BMP") in memory, or the problem that stopped it. PNG is
// written by EncodePng, every other format by Qt.
struct EncodedPicture {
    QByteArray Bytes;
    std::string Problem; // empty when encoded
};
EncodedPicture EncodePicture(const QImage& picture, const char* format);

// Encodes picture as EncodePicture does, then writes it atomically: a failed write leaves no
// file behind and an existing one as it was. Returns an empty text, or the reason the
// picture was not written (naming the file).
std::string WritePictureFile(const std::string& path, const QImage& picture, const char* format);

// Writes pixels in the format the file's extension names: ".png" keeps alpha, anything
// else is a 24-bit BMP. As WritePictureFile, an empty text or the reason.
std::string WriteBitmapPicture(const std::string& path, const Bitmap32& pixels);
