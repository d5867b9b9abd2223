// DC6 coding speed in bytes of coded data and in pixels per second, on sprites of 16 frames
// of 256 x 256: long runs (panel artwork), short runs (dithered edges) and a mix. The floor
// is a loop that only walks the same codes, writing nothing; decoding is measured against
// it. Tiny sprites (an item's icon, a two-frame button) must decode as fast per pixel.
#include "graphics/dc6_decoder.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <span>

namespace {

// Lines of opaque runs and transparent gaps of 1 .. maxRun pixels.
ByteMap PatternFrame(int seed, int maxRun, int width = 256, int height = 256) {
    ByteMap map(width, height);
    uint32_t state = uint32_t(seed) * 2654435761u + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width;) {
            state = state * 1103515245u + 12345u;
            int run = 1 + int((state >> 16) % uint32_t(maxRun));
            bool opaque = (state >> 8) % 3 != 0;
            for (int i = 0; i < run && x < width; ++i, ++x)
                map.SetValue(x, y, opaque ? uint8_t(1 + (state >> 24) % 200) : 0);
        }
    return map;
}

// The benchmark argument picks the longest run: 4 short, 40 mixed, 250 long.
std::vector<uint8_t> SpriteBytes(int maxRun) {
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    for (int f = 0; f < 16; ++f)
        sprite.InsertFrames(PatternFrame(f, maxRun), f, 1);
    return sprite.SaveToStream(false);
}

void RunLengths(benchmark::internal::Benchmark* bench) {
    bench->ArgName("maxRun")->Arg(4)->Arg(40)->Arg(250);
}

uint32_t U32At(const std::vector<uint8_t>& bytes, std::size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

// The floor: every frame's codes walked once, literal runs skipped, nothing written.
std::size_t WalkCodes(const std::vector<uint8_t>& bytes) {
    std::size_t pixels = 0;
    const uint32_t frames = U32At(bytes, 16) * U32At(bytes, 20);
    for (uint32_t k = 0; k < frames; ++k) {
        const std::size_t header = U32At(bytes, 24 + 4 * k);
        const uint8_t* p = bytes.data() + header + 32;
        const uint8_t* const end = p + U32At(bytes, header + 28);
        while (p < end) {
            const uint8_t c = *p++;
            if (c < 0x80) {
                pixels += c;
                p += c;
            } else {
                pixels += c & 0x7F;
            }
        }
    }
    return pixels;
}

void BM_DC6WalkCodesFloor(benchmark::State& state) {
    const auto bytes = SpriteBytes(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkCodes(bytes));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DC6WalkCodesFloor)->Apply(RunLengths)->Unit(benchmark::kMicrosecond);

// For context, not a goal: copying as many bytes as the frames' maps hold (1 MiB), which
// decoding must write while the floor only reads the codes.
void BM_DC6DecodedSizeMemcpy(benchmark::State& state) {
    const std::vector<uint8_t> from(std::size_t(16) * 256 * 256, 1);
    std::vector<uint8_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DC6DecodedSizeMemcpy)->Unit(benchmark::kMicrosecond);

void DecodeEach(benchmark::State& state, const std::vector<uint8_t>& bytes, int64_t pixels) {
    for (auto _ : state) {
        Dc6Decoder loaded;
        loaded.LoadFromStream(std::span<const uint8_t>(bytes));
        benchmark::DoNotOptimize(loaded.FrameMap(0, 0).Bits().data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    state.SetItemsProcessed(int64_t(state.iterations()) * pixels);
}

void BM_DC6Decode(benchmark::State& state) {
    DecodeEach(state, SpriteBytes(int(state.range(0))), int64_t(16) * 256 * 256);
}
BENCHMARK(BM_DC6Decode)->Apply(RunLengths)->Unit(benchmark::kMicrosecond);

// Frames of width x height, runs of up to 40 pixels.
void BM_DC6DecodeTiny(benchmark::State& state) {
    const int frames = int(state.range(0)), width = int(state.range(1)),
              height = int(state.range(2));
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    for (int f = 0; f < frames; ++f)
        sprite.InsertFrames(PatternFrame(f, 40, width, height), f, 1);
    DecodeEach(state, sprite.SaveToStream(false), int64_t(frames) * width * height);
}
BENCHMARK(BM_DC6DecodeTiny)
    ->ArgNames({"frames", "width", "height"})
    ->Args({1, 28, 28})
    ->Args({1, 56, 84})
    ->Args({2, 60, 60})
    ->Args({2, 90, 88})
    ->Unit(benchmark::kMicrosecond);

void BM_DC6Encode(benchmark::State& state) {
    Dc6Decoder sprite;
    const auto source = SpriteBytes(int(state.range(0)));
    sprite.LoadFromStream(std::span<const uint8_t>(source));
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = sprite.SaveToStream(false);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}
BENCHMARK(BM_DC6Encode)->Apply(RunLengths)->Unit(benchmark::kMillisecond);

} // namespace
