// Colour conversion of a whole 820x620 border picture with a fresh matcher each time, as
// an import does: a typical painted border (a few hundred colours) and the worst case of a
// picture in which every pixel has its own colour. The floor copies the same picture.
#include "engine/border/border_import.h"
#include "engine/border/border_sprite.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

Palette GamePalette() {
    Palette palette{};
    uint32_t state = 7;
    for (int i = 1; i < 256; ++i) {
        state = state * 1103515245u + 12345u;
        palette[std::size_t(i)] = (state >> 8) & 0x00FFFFFFu;
    }
    return palette;
}

// Bands of stone-like shades: 300 colours in runs across the usable area.
Bitmap32 TypicalPicture() {
    Bitmap32 picture(820, 620);
    for (int y = 0; y < 620; ++y)
        for (int x = 0; x < 820; ++x) {
            const uint32_t shade = uint32_t((x / 7 + y / 5) % 300);
            picture.SetPixel(x, y, 0xFF000000u | (shade * 0x010203u & 0x00FFFFFFu) | 0x101010u);
        }
    return picture;
}

Bitmap32 AllDistinctPicture() {
    Bitmap32 picture(820, 620);
    for (int y = 0; y < 620; ++y)
        for (int x = 0; x < 820; ++x)
            picture.SetPixel(x, y, 0xFF000000u | uint32_t(y * 820 + x + 1) * 33u % 0x1000000u);
    return picture;
}

void Convert(benchmark::State& state, const Bitmap32& picture) {
    const Palette palette = GamePalette();
    for (auto _ : state) {
        ColorMatcher matcher(palette, PaletteMode::ActSafe);
        Bitmap32 converted = ImportBorderPicture(picture, &matcher);
        benchmark::DoNotOptimize(converted.Bits());
    }
}

void BM_ConvertTypicalBorder(benchmark::State& state) {
    Convert(state, TypicalPicture());
}
BENCHMARK(BM_ConvertTypicalBorder)->Unit(benchmark::kMillisecond);

void BM_ConvertAllDistinctColours(benchmark::State& state) {
    Convert(state, AllDistinctPicture());
}
BENCHMARK(BM_ConvertAllDistinctColours)->Unit(benchmark::kMillisecond);

void BM_SaveTypicalBorder(benchmark::State& state) {
    const Palette palette = GamePalette();
    const Bitmap32 picture = ImportBorderPicture(TypicalPicture(), nullptr);
    for (auto _ : state) {
        ColorMatcher matcher(palette, PaletteMode::ActSafe);
        Dc6Decoder sprite = BuildBorderSprite(picture, matcher);
        benchmark::DoNotOptimize(sprite.SaveToStream(false).data());
    }
}
BENCHMARK(BM_SaveTypicalBorder)->Unit(benchmark::kMillisecond);

void BM_FloorCopyPicture(benchmark::State& state) {
    const Bitmap32 picture = TypicalPicture();
    Bitmap32 copy(820, 620);
    for (auto _ : state) {
        std::memcpy(copy.Bits(), picture.Bits(), std::size_t(820 * 620) * 4);
        benchmark::DoNotOptimize(copy.Bits());
    }
}
BENCHMARK(BM_FloorCopyPicture)->Unit(benchmark::kMillisecond);

} // namespace
