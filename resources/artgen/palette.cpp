/*
 * Builds the 256-colour palette the sprites are painted with and answers index lookups into it.
 * PaletteColors makes the table once on first use: value-initialised black at 0, the basic set
 * copied to 1-32, each ramp's shades computed from its three anchor colours, and white at 255.
 * Shade and ShiftShade work only from the ramp ranges in kRamps, so they agree with the table
 * without reading it. PaletteFileBytes and the PNG writer both read the finished table.
 */
#include "resources/artgen/palette.h"

#include <algorithm>
#include <cmath>

namespace {

// One ramp occupies indices First to First + Length - 1; the eight ranges run back to back from 33
// to 254 without overlap.
struct RampRange {
    int First;
    int Length;
    Rgb Dark, Middle, Light; // colours at levels 0, 0.5 and 1
};

// Stone greys lean warm, golds run from burnt umber to pale straw, so that shading one
// material never leaves its hue.
constexpr RampRange kRamps[] = {
    {33, 32, {5, 5, 5}, {104, 100, 92}, {236, 232, 220}},    // Grey
    {65, 32, {20, 12, 4}, {176, 132, 52}, {255, 240, 176}},  // Gold
    {97, 32, {18, 3, 3}, {176, 24, 20}, {255, 176, 150}},    // Red
    {129, 32, {3, 5, 20}, {40, 76, 188}, {190, 214, 255}},   // Blue
    {161, 32, {3, 14, 4}, {44, 140, 48}, {196, 250, 170}},   // Green
    {193, 32, {12, 8, 5}, {112, 76, 44}, {232, 204, 160}},   // Brown
    {225, 16, {14, 6, 22}, {112, 52, 160}, {222, 190, 255}}, // Violet
    {241, 14, {40, 8, 2}, {232, 110, 20}, {255, 246, 170}},  // Fire
};

// Entry i is stored at palette index 1 + i, so kWhite = 1 is kBasic[0].
constexpr Rgb kBasic[kBasicCount] = {
    {255, 255, 255}, {192, 192, 192}, {128, 128, 128}, {64, 64, 64},   {18, 18, 18},
    {224, 32, 32},   {128, 16, 16},   {240, 128, 32},  {250, 230, 60}, {200, 164, 72},
    {120, 220, 60},  {40, 160, 40},   {20, 80, 24},    {60, 210, 220}, {20, 120, 130},
    {100, 150, 255}, {40, 70, 220},   {20, 30, 110},   {130, 60, 190}, {80, 30, 120},
    {220, 60, 200},  {240, 150, 180}, {130, 80, 40},   {70, 42, 20},   {200, 160, 110},
    {230, 215, 170}, {120, 120, 40},  {170, 70, 30},   {180, 20, 60},  {199, 179, 119},
    {0, 255, 0},     {105, 105, 255},
};

// Linear blend rounded to nearest; with t in 0..1 the result stays between a and b.
uint8_t Mix(uint8_t a, uint8_t b, float t) {
    return uint8_t(std::lround(float(a) + (float(b) - float(a)) * t));
}

// Step 0 gives Dark and the last step Light. With Length 32, step 16 gives 16/31 = 0.516, raised
// to 1.15 about 0.467, still in the Dark-to-Middle half with t about 0.93.
Rgb RampColor(const RampRange& range, int step) {
    // A slight gamma keeps more of the steps in the dark half, where the interface lives.
    float level = std::pow(float(step) / float(range.Length - 1), 1.15f);
    const Rgb& from = level < 0.5f ? range.Dark : range.Middle;
    const Rgb& to = level < 0.5f ? range.Middle : range.Light;
    float t = level < 0.5f ? level * 2.0f : (level - 0.5f) * 2.0f;
    return {Mix(from.R, to.R, t), Mix(from.G, to.G, t), Mix(from.B, to.B, t)};
}

// Ramps are written after the basic set; index 255 lies past the last ramp (241 + 14), so it is
// set on its own.
std::array<Rgb, 256> BuildColors() {
    std::array<Rgb, 256> colors{};
    for (int i = 0; i < kBasicCount; ++i)
        colors[1 + i] = kBasic[i];
    for (const RampRange& range : kRamps)
        for (int step = 0; step < range.Length; ++step)
            colors[range.First + step] = RampColor(range, step);
    colors[255] = {255, 255, 255};
    return colors;
}

} // namespace

// Indexes kRamps directly, so each Ramp value must match its position in the table.
int RampLength(Ramp ramp) {
    return kRamps[int(ramp)].Length;
}

// The level maps linearly to a step, without the gamma RampColor uses. Grey at 0.5: 0.5 * 31 =
// 15.5 rounds to 16, index 49.
uint8_t Shade(Ramp ramp, float level) {
    const RampRange& range = kRamps[int(ramp)];
    float clamped = std::clamp(level, 0.0f, 1.0f);
    return uint8_t(range.First + std::lround(clamped * float(range.Length - 1)));
}

// A function-local static, built by the first call and shared by every later one.
const std::array<Rgb, 256>& PaletteColors() {
    static const std::array<Rgb, 256> colors = BuildColors();
    return colors;
}

// 256 colours of three bytes make the 768 reserved; each colour goes out blue first.
std::vector<uint8_t> PaletteFileBytes() {
    std::vector<uint8_t> bytes;
    bytes.reserve(768);
    for (const Rgb& color : PaletteColors()) {
        bytes.push_back(color.B);
        bytes.push_back(color.G);
        bytes.push_back(color.R);
    }
    return bytes;
}

// Index 40 (Grey step 7) moved -10 clamps to step 0, index 33; indices 0, 1-32 and 255 match no
// range and come back as given.
uint8_t ShiftShade(uint8_t index, int steps) {
    for (const RampRange& range : kRamps)
        if (index >= range.First && index < range.First + range.Length) {
            // The uint8_t index is promoted to int, so a negative sum clamps instead of wrapping.
            int step = std::clamp(index - range.First + steps, 0, range.Length - 1);
            return uint8_t(range.First + step);
        }
    return index;
}
