/*
 * Paints palette indices onto a Canvas by sampling a shape Field at pixel centres inside a box
 * clipped to the canvas; negative distances count as inside. Put converts a level to a ramp shade
 * with 4x4 ordered dithering. PaintRelief turns distance into height through a quarter-round bevel
 * and lights the resulting normal from the fixed light. PaintFrame, PaintWell, PaintStud and
 * PaintCells build on PaintRelief. PaintShadow only darkens indices already painted.
 */
#include "resources/artgen/paint.h"

#include "resources/artgen/noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kBayer[4][4] = {{0.0f, 8.0f, 2.0f, 10.0f},
                                {12.0f, 4.0f, 14.0f, 6.0f},
                                {3.0f, 11.0f, 1.0f, 9.0f},
                                {15.0f, 7.0f, 13.0f, 5.0f}};

// Light comes from the top left and a little in front, as in the game's interface.
constexpr float kLightX = -0.50f, kLightY = -0.62f, kLightZ = 0.60f;

// About 0.997 for the constants above.
float LightNorm() {
    return std::sqrt(kLightX * kLightX + kLightY * kLightY + kLightZ * kLightZ);
}

// Height of a bevelled surface at signed distance d: a quarter round over bevel pixels.
float Height(float d, float bevel) {
    // t runs from 0 at the edge to 1 at bevel pixels inside; at d = -bevel / 2 the height is 0.866
    // bevel.
    float t = std::clamp(-d / bevel, 0.0f, 1.0f);
    return std::sqrt(1.0f - (1.0f - t) * (1.0f - t)) * bevel;
}

// A box that misses the canvas clips to zero width or height, so the paint loops do nothing.
Rect Clip(const Rect& box, const Canvas& canvas) {
    int left = std::max(box.X, 0), top = std::max(box.Y, 0);
    int right = std::min(box.Right(), canvas.Width());
    int bottom = std::min(box.Bottom(), canvas.Height());
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

float Grain(const Material& m, int x, int y) {
    if (m.Grain <= 0.0f) return 0.0f;
    // This is 60% smooth noise with cells GrainCell * 4 wide and 40% per-pixel hash, centred so
    // the result lies within plus or minus Grain.
    float n = ValueNoise(float(x), float(y), m.GrainCell * 4.0f, m.Seed) * 0.6f +
              Hash2(x, y, m.Seed ^ 0x5bd1e995u) * 0.4f;
    return (n - 0.5f) * m.Grain * 2.0f;
}

} // namespace

void Put(Canvas& canvas, int x, int y, Ramp ramp, float level) {
    float steps = float(RampLength(ramp) - 1);
    // The offset lies between -15/32 and 15/32 of one ramp step; with a ramp of 9 shades, steps is
    // 8 and the level moves by at most about 0.059.
    float dither = (kBayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
    canvas.Set(x, y, Shade(ramp, level + dither / steps));
}

void PaintRelief(Canvas& canvas, const Rect& box, const Field& shape, const Material& material,
                 float bevel, bool sunken) {
    Rect area = Clip(box, canvas);
    // This is the lighting of a level surface, whose normal is (0, 0, 1), about 0.60; slopes are
    // measured against it so flat areas land at Base.
    float flat = kLightZ / LightNorm();
    for (int y = area.Y; y < area.Bottom(); ++y)
        for (int x = area.X; x < area.Right(); ++x) {
            float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
            float d = shape(cx, cy);
            if (d >= 0.0f) continue;
            // Deep inside, the surface is flat: no slope to measure.
            if (d < -bevel - 1.0f) {
                Put(canvas, x, y, material.Tone,
                    material.Base + material.Shine * std::pow(flat, 12.0f) + Grain(material, x, y));
                continue;
            }
            // The gradient is a central difference over one pixel, taken on the bevelled height
            // rather than the raw distance.
            float gx = Height(shape(cx + 0.5f, cy), bevel) - Height(shape(cx - 0.5f, cy), bevel);
            float gy = Height(shape(cx, cy + 0.5f), bevel) - Height(shape(cx, cy - 0.5f), bevel);
            // Flipping the slopes darkens the top-left edges and lights the bottom-right ones.
            if (sunken) gx = -gx, gy = -gy;
            float nx = -gx, ny = -gy, nz = 1.0f;
            float length = std::sqrt(nx * nx + ny * ny + nz * nz);
            float lit = (nx * kLightX + ny * kLightY + nz * kLightZ) / (length * LightNorm());
            // The power of 12 keeps the highlight tight: lit 0.9 gives about 0.28.
            float shine = material.Shine * std::pow(std::max(lit, 0.0f), 12.0f);
            float level = material.Base + material.Relief * (lit - flat) * 1.6f + shine +
                          Grain(material, x, y);
            Put(canvas, x, y, material.Tone, level);
        }
}

void PaintFlat(Canvas& canvas, const Rect& box, const Field& shape, Ramp ramp, float level) {
    Rect area = Clip(box, canvas);
    for (int y = area.Y; y < area.Bottom(); ++y)
        for (int x = area.X; x < area.Right(); ++x)
            if (shape(float(x) + 0.5f, float(y) + 0.5f) < 0.0f) Put(canvas, x, y, ramp, level);
}

void PaintShadow(Canvas& canvas, const Rect& box, const Field& shape, float steps, float spread) {
    Rect area = Clip(box, canvas);
    for (int y = area.Y; y < area.Bottom(); ++y)
        for (int x = area.X; x < area.Right(); ++x) {
            uint8_t index = canvas.Get(x, y);
            // Index 0 is left alone, so shadows never fill empty pixels.
            if (!index) continue;
            float d = shape(float(x) + 0.5f, float(y) + 0.5f);
            // Strength is 1 inside, falls to 0 at spread, and is squared; for steps 6 and spread
            // 1.5, d = 0.75 gives strength 0.5 and a shift of 2 shades.
            float strength = d <= 0.0f ? 1.0f : std::max(0.0f, 1.0f - d / spread);
            int shift = int(std::lround(steps * strength * strength));
            if (shift > 0) canvas.Set(x, y, ShiftShade(index, -shift));
        }
}

void PaintGradient(Canvas& canvas, const Rect& area, Ramp ramp, float top, float bottom,
                   float grain, uint32_t seed) {
    Rect clipped = Clip(area, canvas);
    for (int y = clipped.Y; y < clipped.Bottom(); ++y) {
        // t comes from the unclipped area, so a gradient cut off by the canvas keeps its colours;
        // an area one row high uses top only.
        float t = area.H > 1 ? float(y - area.Y) / float(area.H - 1) : 0.0f;
        for (int x = clipped.X; x < clipped.Right(); ++x) {
            float n = grain > 0.0f ? (Hash2(x, y, seed) - 0.5f) * grain : 0.0f;
            Put(canvas, x, y, ramp, top + (bottom - top) * t + n);
        }
    }
}

void PaintMasonry(Canvas& canvas, const Rect& area, const Masonry& masonry) {
    Rect clipped = Clip(area, canvas);
    const Material& m = masonry.Stone;
    for (int y = clipped.Y; y < clipped.Bottom(); ++y) {
        int course = (y - area.Y) / masonry.BlockH;
        // Odd courses are offset by half a block, and each course moves by a further 0 to 8 pixels
        // taken from its hash.
        int shift = (course % 2) * masonry.BlockW / 2 + int(Hash2(course, 7, m.Seed) * 9.0f);
        for (int x = clipped.X; x < clipped.Right(); ++x) {
            int along = x - area.X + shift;
            int block = along / masonry.BlockW;
            float lx = float(along % masonry.BlockW) + 0.5f;
            float ly = float((y - area.Y) % masonry.BlockH) + 0.5f;
            // Distance to the joint; joints are one pixel of shadow.
            float d = -std::min(
                {lx - 1.0f, float(masonry.BlockW) - lx, ly - 1.0f, float(masonry.BlockH) - ly});
            if (d > -0.5f) {
                Put(canvas, x, y, m.Tone, m.Base * 0.35f);
                continue;
            }
            // Each block gets one tone offset within plus or minus Variation.
            float tone = (Hash2(block, course, m.Seed) - 0.5f) * 2.0f * masonry.Variation;
            // Lit top and left edges, shaded bottom and right edges of each block.
            float edge = 0.0f;
            if (ly < 2.5f) edge += 0.08f;
            if (lx < 2.5f) edge += 0.05f;
            if (float(masonry.BlockH) - ly < 2.5f) edge -= 0.09f;
            if (float(masonry.BlockW) - lx < 2.5f) edge -= 0.05f;
            // About 1.5% of pixels are darkened as pits.
            float pits = Hash2(x, y, m.Seed + 3) > 0.985f ? -0.08f : 0.0f;
            // Each block is chosen for the alternate ramp with probability AltShare and painted
            // 0.06 darker.
            bool warm = Hash2(block, course, m.Seed + 5) < masonry.AltShare;
            Put(canvas, x, y, warm ? masonry.AltTone : m.Tone,
                m.Base + tone + edge + pits + Grain(m, x, y) + (warm ? -0.06f : 0.0f));
        }
    }
}

void PaintFrame(Canvas& canvas, const Rect& outer, float thickness, const Material& metal,
                float round) {
    float l = float(outer.X), t = float(outer.Y), r = float(outer.Right()),
          b = float(outer.Bottom());
    // The inner box is inset by thickness and its corner radius shrinks by the same amount, to no
    // less than 0; a bevel of half the thickness puts the ridge in the middle of the bar.
    Field ring =
        Subtract(Box(l, t, r, b, round), Box(l + thickness, t + thickness, r - thickness,
                                             b - thickness, std::max(round - thickness, 0.0f)));
    PaintRelief(canvas, outer, ring, metal, thickness * 0.5f);
}

void PaintWell(Canvas& canvas, const Rect& area, float depth) {
    // The fields are, in order: ramp, base level = depth, relief 0.25, grain 0.04, grain cell 2,
    // no shine, and seed 21.
    Material inside{Ramp::Grey, depth, 0.25f, 0.04f, 2.0f, 0.0f, 21};
    Field box = Box(float(area.X), float(area.Y), float(area.Right()), float(area.Bottom()));
    PaintRelief(canvas, area, box, inside, 2.5f, true);
}

void PaintStud(Canvas& canvas, float cx, float cy, float r, const Material& material) {
    Rect box{int(cx - r) - 1, int(cy - r) - 1, int(2 * r) + 3, int(2 * r) + 3};
    // The shadow is offset one pixel down and right and painted first, so the stud then covers the
    // part of it beneath itself.
    PaintShadow(canvas, box.Moved(1, 1), Circle(cx + 1.0f, cy + 1.0f, r), 6.0f, 1.5f);
    PaintRelief(canvas, box, Circle(cx, cy, r), material, r);
}

void PaintCells(Canvas& canvas, const Rect& area, int cols, int rows) {
    // Cells differ at most by a pixel in size; each size is painted once and copied.
    std::vector<Canvas> painted;
    // A returned reference must be used before the next call, because push_back can move the
    // stored canvases.
    auto cellOf = [&](int w, int h) -> const Canvas& {
        for (const Canvas& cell : painted)
            if (cell.Width() == w && cell.Height() == h) return cell;
        Canvas cell(w, h, Shade(Ramp::Grey, 0.04f));
        Material stone{Ramp::Grey, 0.09f, 0.22f, 0.035f, 2.0f, 0.0f, 31};
        // The shape stops one pixel short on the right and bottom, so that edge keeps the dark
        // background shade as a gap between cells.
        PaintRelief(cell, cell.Bounds(), Box(0, 0, float(w - 1), float(h - 1), 1.0f), stone, 2.0f,
                    true);
        painted.push_back(std::move(cell));
        return painted.back();
    };
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            // Integer division spreads the remainder: a width of 100 over 3 columns splits at 0,
            // 33, 66 and 100, giving widths 33, 33 and 34.
            int left = area.X + area.W * col / cols, right = area.X + area.W * (col + 1) / cols;
            int top = area.Y + area.H * row / rows, bottom = area.Y + area.H * (row + 1) / rows;
            canvas.Blit(cellOf(right - left, bottom - top), left, top);
        }
}

// Right() and Bottom() are used as the far edges, so the shape covers exactly the rectangle's
// pixels.
Field BoxOf(const Rect& r, float round) {
    return Box(float(r.X), float(r.Y), float(r.Right()), float(r.Bottom()), round);
}
