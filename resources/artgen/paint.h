#pragma once

#include "resources/artgen/canvas.h"
#include "resources/artgen/palette.h"
#include "resources/artgen/shapes.h"

#include <cstdint>

// How a surface takes the light: the ramp it is made of, its flat level, how strongly
// its slopes catch the light (from the top left), its grain and its shine.
struct Material {
    Ramp Tone = Ramp::Grey;
    float Base = 0.3f;
    float Relief = 0.35f;
    float Grain = 0.0f;
    float GrainCell = 3.0f;
    float Shine = 0.0f;
    uint32_t Seed = 1;
};

inline constexpr Material kStone{Ramp::Grey, 0.26f, 0.30f, 0.10f, 3.0f, 0.0f, 11};
inline constexpr Material kDarkStone{Ramp::Grey, 0.14f, 0.22f, 0.08f, 3.0f, 0.0f, 12};
inline constexpr Material kGold{Ramp::Gold, 0.50f, 0.55f, 0.04f, 2.0f, 0.35f, 13};
inline constexpr Material kIron{Ramp::Grey, 0.36f, 0.45f, 0.05f, 2.0f, 0.25f, 14};

// A rectangle as a shape, its corners rounded by round pixels.
Field BoxOf(const Rect& r, float round = 0.0f);

// One shade of a ramp at a level, dithered by position so gradients stay smooth.
void Put(Canvas& canvas, int x, int y, Ramp ramp, float level);

// Fills the inside of shape (within box) with a material whose edges rise over bevel
// pixels; a sunken relief lights the opposite edges.
void PaintRelief(Canvas& canvas, const Rect& box, const Field& shape, const Material& material,
                 float bevel, bool sunken = false);
// A flat fill of the inside of shape.
void PaintFlat(Canvas& canvas, const Rect& box, const Field& shape, Ramp ramp, float level);
// Darkens what is painted by up to steps shades, strongest inside shape and fading over
// spread pixels outside it.
void PaintShadow(Canvas& canvas, const Rect& box, const Field& shape, float steps, float spread);
// A vertical gradient with grain.
void PaintGradient(Canvas& canvas, const Rect& area, Ramp ramp, float top, float bottom,
                   float grain = 0.0f, uint32_t seed = 1);

// Dressed stone blocks in courses.
struct Masonry {
    Material Stone = kStone;
    int BlockW = 48;
    int BlockH = 22;
    float Variation = 0.06f;
    // Some blocks are cut from a warmer stone.
    Ramp AltTone = Ramp::Brown;
    float AltShare = 0.15f;
};
void PaintMasonry(Canvas& canvas, const Rect& area, const Masonry& masonry);

// A rounded gold bar framing outer, thickness pixels wide.
void PaintFrame(Canvas& canvas, const Rect& outer, float thickness, const Material& metal,
                float round = 2.0f);
// A recessed dark well with a thin rim.
void PaintWell(Canvas& canvas, const Rect& area, float depth = 0.07f);
// A domed rivet or gem.
void PaintStud(Canvas& canvas, float cx, float cy, float r, const Material& material);
// The item grid: cols x rows recessed cells filling area.
void PaintCells(Canvas& canvas, const Rect& area, int cols, int rows);
