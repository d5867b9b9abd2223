// DC6 coding speed on a large sprite (16 frames of 256 x 256 with mixed runs), in bytes of
// coded data per second.
#include "graphics/dc6_decoder.h"

#include <benchmark/benchmark.h>

#include <span>

namespace {

// Lines of opaque runs and transparent gaps of varying lengths, like panel artwork.
TByteMap PatternFrame(int seed) {
    TByteMap map(256, 256);
    uint32_t state = uint32_t(seed) * 2654435761u + 1;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256;) {
            state = state * 1103515245u + 12345u;
            int run = 1 + int((state >> 16) % 40);
            bool opaque = (state >> 8) % 3 != 0;
            for (int i = 0; i < run && x < 256; ++i, ++x)
                map.SetValue(x, y, opaque ? uint8_t(1 + (state >> 24) % 200) : 0);
        }
    return map;
}

TDC6_Decoder LargeSprite() {
    TDC6_Decoder sprite;
    sprite.InsertDirections(0, 1);
    for (int f = 0; f < 16; ++f)
        sprite.InsertFrames(PatternFrame(f), f, 1);
    return sprite;
}

void BM_DC6Encode(benchmark::State& state) {
    TDC6_Decoder sprite = LargeSprite();
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = sprite.SaveToStream(false);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}
BENCHMARK(BM_DC6Encode)->Unit(benchmark::kMillisecond);

void BM_DC6Decode(benchmark::State& state) {
    TDC6_Decoder sprite = LargeSprite();
    const auto bytes = sprite.SaveToStream(false);
    for (auto _ : state) {
        TDC6_Decoder loaded;
        loaded.LoadFromStream(std::span<const uint8_t>(bytes));
        benchmark::DoNotOptimize(loaded.FrameMap(0, 15).Bits().data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DC6Decode)->Unit(benchmark::kMillisecond);

} // namespace
