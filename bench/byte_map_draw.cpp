// Byte map painting speed: a 256 x 256 frame of mixed runs painted onto an 800 x 600
// surface, in frame pixels per second (items), fully inside and half clipped.
#include "graphics/byte_map.h"
#include "graphics/dc6_decoder.h"

#include <benchmark/benchmark.h>

namespace {

// Builds a one-direction, one-frame 256 x 256 sprite from a fixed seed, so every run draws the
// same frame; a run is transparent (value 0) when (state >> 8) % 4 is 0, about a quarter of them.
std::vector<uint8_t> PatternSprite() {
    ByteMap map(256, 256);
    uint32_t state = 7;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256;) {
            state = state * 1103515245u + 12345u;
            int run = 1 + int((state >> 16) % 40);
            bool opaque = (state >> 8) % 4 != 0;
            // A run may pass the row's end and is cut there: a run of 40 starting at x = 230
            // paints only 26 pixels.
            for (int i = 0; i < run && x < 256; ++i, ++x)
                map.SetValue(x, y, opaque ? uint8_t(1 + (state >> 24) % 200) : 0);
        }
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    sprite.InsertFrames(map, 0, 1);
    return sprite.SaveToStream(false);
}

void DrawAt(benchmark::State& state, const char* placement) {
    Palette palette;
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = PackColor(uint8_t(i), uint8_t(i * 3), uint8_t(i * 7));
    // The surface is both the frame's target and what DrawTo paints on each iteration.
    Bitmap32 surface(800, 600, 0);
    PlacedFrame map(&surface, palette);
    map.LoadFrame(PatternSprite(), 0, 0);
    map.SetPlacement(placement, false);
    for (auto _ : state) {
        map.DrawTo(surface);
        benchmark::DoNotOptimize(surface.Bits());
    }
    // Every draw counts all 65536 frame pixels, even when half fall outside the surface, so both
    // placements report against the same count.
    state.SetItemsProcessed(int64_t(state.iterations()) * 256 * 256);
}

void BM_ByteMapDraw(benchmark::State& state) {
    DrawAt(state, "100,100,100,100,100,100,100,100");
}
BENCHMARK(BM_ByteMapDraw);

void BM_ByteMapDrawClipped(benchmark::State& state) {
    DrawAt(state, "-128,472,-128,472,-128,472,-128,472");
}
BENCHMARK(BM_ByteMapDrawClipped);

} // namespace
