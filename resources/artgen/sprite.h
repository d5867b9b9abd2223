#pragma once

#include "resources/artgen/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

// One frame of a built-in sprite with the offsets its DC6 frame header carries.
struct SpriteFrame {
    Canvas Image;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
};

// A built-in DC6 graphic: one direction of frames, written as NAME.DC6.
struct Sprite {
    std::string Name;
    std::vector<SpriteFrame> Frames;
};

// The DC6 file of a sprite; index 0 is coded transparent.
std::vector<uint8_t> EncodeDc6(const Sprite& sprite);
