#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The palette every built-in sprite is painted through. Index 0 is black (and the
// transparent index of sprites); 1-32 are a basic set; 33-224 are six ramps of 32 shades,
// dark to light; 225-254 are two short extra ramps and 255 is white.

struct Rgb {
    uint8_t R = 0, G = 0, B = 0;
};

enum class Ramp : uint8_t { Grey, Gold, Red, Blue, Green, Brown, Violet, Fire };

// Named entries of the basic set.
enum Basic : uint8_t {
    kWhite = 1,
    kLightGrey,
    kGrey,
    kDarkGrey,
    kNearBlack,
    kBrightRed,
    kDarkRed,
    kOrange,
    kYellow,
    kGoldBasic,
    kLime,
    kGreenBasic,
    kDarkGreen,
    kCyan,
    kTeal,
    kSkyBlue,
    kBlueBasic,
    kNavy,
    kPurple,
    kDarkViolet,
    kMagenta,
    kPink,
    kBrownBasic,
    kDarkBrown,
    kTan,
    kBeige,
    kOlive,
    kRust,
    kCrimson,
    kPaleGold,
    kSetGreen,
    kMagicBlue,
};

inline constexpr int kBasicCount = 32;

// Number of shades in a ramp.
int RampLength(Ramp ramp);

// The index of the shade at level (0 darkest .. 1 lightest, clamped) of a ramp.
uint8_t Shade(Ramp ramp, float level);

// The colour of every index.
const std::array<Rgb, 256>& PaletteColors();

// The palette file: 256 entries of blue, green, red.
std::vector<uint8_t> PaletteFileBytes();

// The same index moved steps shades darker (negative) or lighter within its ramp;
// indices outside the ramps are returned unchanged.
uint8_t ShiftShade(uint8_t index, int steps);
