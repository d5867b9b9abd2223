/*
 * Reads palettes from raw bytes in two entry layouts, choosing the layout by file name, and finds
 * the palette index nearest to a colour up to a mode's limit. Both readers go through ReadEntries,
 * which steps over the 256 entries with a fixed stride and component offsets.
 */
#include "graphics/palette.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Fills the palette from entries of entrySize bytes whose colour components lie at the
// given offsets. A component past the end of a short file repeats the same component of
// the previous entry (entry 0 then stays 0), so every entry is always filled.
void ReadEntries(std::span<const uint8_t> bytes, std::size_t entrySize, int redAt, int greenAt,
                 int blueAt, Palette& palette) {
    uint8_t rgb[3] = {0, 0, 0};
    const int at[3] = {redAt, greenAt, blueAt};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            // Entry 5 of a three-byte palette takes red from byte 17, green from byte 16 and blue
            // from byte 15.
            std::size_t pos = i * entrySize + std::size_t(at[c]);
            if (pos < bytes.size()) rgb[c] = bytes[pos];
        }
        palette[i] = PackColor(rgb[0], rgb[1], rgb[2], 0);
    }
}

} // namespace

void ReadPalette3(std::span<const uint8_t> bytes, Palette& palette) {
    ReadEntries(bytes, 3, 2, 1, 0, palette);
}

void ReadPalettePL2(std::span<const uint8_t> bytes, Palette& palette) {
    ReadEntries(bytes, 4, 0, 1, 2, palette);
}

void ReadPaletteFor(std::string_view fileName, std::span<const uint8_t> bytes, Palette& palette) {
    std::string_view ext = fileName.size() >= 4 ? fileName.substr(fileName.size() - 4) : "";
    // Only the two letters are case-folded; a name under four characters gets an empty extension
    // and so the three-byte reader.
    bool pl2 = ext.size() == 4 && ext[0] == '.' && std::toupper((unsigned char)ext[1]) == 'P' &&
               std::toupper((unsigned char)ext[2]) == 'L' && ext[3] == '2';
    if (pl2)
        ReadPalettePL2(bytes, palette);
    else
        ReadPalette3(bytes, palette);
}

int PaletteModeLimit(PaletteMode mode) {
    switch (mode) {
    case PaletteMode::NonSafe:
        return 255;
    case PaletteMode::PaletteSafe:
        return 32;
    case PaletteMode::ActSafe:
        // ActSafe, and any value the switch does not name, falls through to 224.
        break;
    }
    return 224;
}

uint8_t MatchColor(const Palette& palette, uint32_t color, int limit) {
    int r = int((color >> 16) & 0xFF), g = int((color >> 8) & 0xFF), b = int(color & 0xFF);
    limit = std::clamp(limit, 0, 255);
    // The starting distance exceeds the largest possible one, 3 * 255 = 765, so index 0 is always
    // taken first.
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i <= limit; ++i) {
        uint32_t p = palette[std::size_t(i)];
        int d = std::abs(r - int((p >> 16) & 0xFF)) + std::abs(g - int((p >> 8) & 0xFF)) +
                std::abs(b - int(p & 0xFF));
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
            if (d == 0) break;
        }
    }
    return uint8_t(best);
}
