// The preview's background: flagstones seen from above at the game's diagonal, lit by two
// torches, dark enough that every panel stands out on it.

#include "resources/artgen/art_pictures.h"
#include "resources/artgen/noise.h"

#include <algorithm>
#include <cmath>

namespace {

struct Torch {
    float X, Y, Radius, Strength;
};

constexpr Torch kTorches[] = {{140, 150, 330, 1.0f}, {690, 420, 300, 0.8f}, {430, 610, 260, 0.5f}};

// Light reaching a point: a faint cold ambient plus warm torch pools.
void Light(float x, float y, float& warm, float& ambient) {
    warm = 0.0f;
    for (const Torch& t : kTorches) {
        float d = std::hypot(x - t.X, y - t.Y) / t.Radius;
        warm += t.Strength * std::max(0.0f, 1.0f - d) * std::max(0.0f, 1.0f - d);
    }
    float vx = (x - 400.0f) / 400.0f, vy = (y - 300.0f) / 300.0f;
    ambient = 0.5f * std::max(0.0f, 1.0f - 0.5f * (vx * vx + vy * vy));
}

// Brightness of the floor itself: large diamond flagstones with worn bevelled edges,
// grout, mottling and a few cracks.
float Floor(float x, float y) {
    float u = x / 150.0f + y / 75.0f, v = y / 75.0f - x / 150.0f;
    int tu = int(std::floor(u)), tv = int(std::floor(v));
    float fu = u - float(tu), fv = v - float(tv);
    float edge = std::min({fu, 1.0f - fu, fv, 1.0f - fv});
    if (edge < 0.012f) return 0.08f;
    float stone = 0.5f + (Hash2(tu, tv, 901) - 0.5f) * 0.3f;
    stone += (Fractal(x, y, 40.0f, 902 + uint32_t(tu * 7 + tv), 3) - 0.5f) * 0.45f;
    // Edges facing the torches' general direction catch a little light.
    if (edge < 0.06f) {
        float t = 1.0f - edge / 0.06f;
        stone += (fu < 0.06f || fv < 0.06f ? 0.18f : -0.22f) * t;
    }
    float crack = std::abs(Fractal(x, y, 70.0f, 903, 2) - 0.5f);
    if (crack < 0.01f && Hash2(tu, tv, 904) > 0.55f) stone -= 0.3f;
    return stone;
}

uint8_t Channel(float value) {
    return uint8_t(std::clamp(value, 0.0f, 255.0f));
}

} // namespace

RgbImage PaintBackground() {
    RgbImage image(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float warm, ambient;
            Light(fx, fy, warm, ambient);
            float floor = Floor(fx, fy);
            float grain = (Hash2(x, y, 905) - 0.5f) * 6.0f;
            image.At(x, y) = {Channel(floor * (46.0f * ambient + 150.0f * warm) + grain),
                              Channel(floor * (46.0f * ambient + 100.0f * warm) + grain),
                              Channel(floor * (52.0f * ambient + 60.0f * warm) + grain)};
        }
    return image;
}
