// Reads arbitrary bytes with both palette readers: every entry is filled with alpha 0, and
// colour matching stays within the requested range.
#include "graphics/palette.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    for (const char* name : {"fuzz.dat", "fuzz.PL2"}) {
        Palette palette;
        palette.fill(0xFFFFFFFFu);
        ReadPaletteFor(name, bytes, palette);
        for (uint32_t c : palette)
            if (c >> 24) std::abort();
        uint32_t color = size >= 3 ? PackColor(data[0], data[1], data[2]) : 0;
        int limit = size ? data[size - 1] : 0;
        if (MatchColor(palette, color, limit) > limit) std::abort();
    }
    return 0;
}
