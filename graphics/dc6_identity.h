#pragma once

#include <cstdint>
#include <span>
#include <string>

// Whether bytes are a DC6 sprite at all, before any of it is decoded. The decoder takes any
// bytes and records what is wrong with a damaged sprite; a command that is given a file of
// another kind (a picture, a table, a program) refuses it instead of reporting its bytes as
// frames. Empty when bytes are a sprite, damaged or not; else why they are none: a header
// cut short, a version other than 6, more than 256 directions or frames per direction, or a
// frame pointer (or the table of them) outside the file.
std::string Dc6NotASpriteReason(std::span<const uint8_t> bytes);
