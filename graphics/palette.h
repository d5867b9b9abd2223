#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// 256 colours packed 0xAARRGGBB. Readers always leave alpha 0: for palette colours the
// alpha byte carries no meaning.
using Palette = std::array<uint32_t, 256>;

constexpr uint32_t PackColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 0) {
    return (uint32_t(alpha) << 24) | (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
}

// Three bytes per entry (blue, green, red), the game's act palettes.
void ReadPalette3(std::span<const uint8_t> bytes, Palette& palette);

// Four bytes per entry (red, green, blue, ignored); only the base 1024 bytes are used.
void ReadPalettePL2(std::span<const uint8_t> bytes, Palette& palette);

// Picks the reader by the file name's extension: ".PL2" in any case, else three-byte.
void ReadPaletteFor(std::string_view fileName, std::span<const uint8_t> bytes, Palette& palette);

// Highest index each import palette mode may use: non-safe, act-safe, palette-safe.
enum class PaletteMode { NonSafe = 0, ActSafe = 1, PaletteSafe = 2 };
int PaletteModeLimit(PaletteMode mode);

// The palette index nearest to color's red, green and blue (sum of absolute differences)
// among 0..limit; the lower index wins a tie and an exact match ends the search.
uint8_t MatchColor(const Palette& palette, uint32_t color, int limit);
