/*
 * Loads the game palette from a named file or from the compiled-in Pal_0.pal. It also works out
 * how the compiled-in art, painted in that palette, looks under any other palette. OwnColors
 * parses the compiled-in palette once and keeps it for the comparisons.
 */
#include "engine/preview/palette_loader.h"

#include "base/file_bytes.h"
#include "engine/settings/resources.h"

#include <vector>

namespace {

Palette OwnPalette() {
    std::vector<uint8_t> bytes;
    LoadResourceStream("Pal_0.pal", bytes);
    Palette palette{};
    ReadPalette3(bytes, palette);
    return palette;
}

const Palette& OwnColors() {
    // A function-local static is initialised once, on first use, and is then shared by every call.
    static const Palette own = OwnPalette();
    return own;
}

} // namespace

std::string LoadPaletteFile(std::string& fileName, Palette& palette) {
    std::string problem;
    if (!fileName.empty()) {
        FileReadResult read = ReadFileOrReason(fileName);
        if (read.Bytes) {
            ReadPaletteFor(fileName, *read.Bytes, palette);
            // A file that was read returns an empty problem and keeps its name.
            return problem;
        }
        problem = read.Reason;
        fileName.clear();
    }
    // This takes a fresh parse of the compiled-in palette rather than the cached OwnColors copy.
    palette = OwnPalette();
    return problem;
}

std::array<uint8_t, 256> BuiltInIndexMap(const Palette& inUse) {
    const Palette& own = OwnColors();
    std::array<uint8_t, 256> map{};
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = MatchColor(inUse, own[i], 255);
    return map;
}

Palette BuiltInColorsUnder(const Palette& inUse) {
    // Under our own palette, the usual one, every colour is its own nearest: no search.
    if (inUse == OwnColors()) return inUse;
    const std::array<uint8_t, 256> map = BuiltInIndexMap(inUse);
    Palette colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = inUse[map[i]];
    return colors;
}
