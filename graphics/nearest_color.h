#pragma once

#include <cstdint>
#include <vector>

#include "graphics/palette.h"

// MatchColor's answer for a palette searched many times: the same distance (the sum of
// absolute differences of red, green and blue), the same entries (0..limit) and the same
// tie rule (the lower index wins), found without looking at every entry. The sum of a
// colour's components differs from an entry's by no more than their distance, so the
// entries sorted by that sum are searched outwards from the colour's own and the search
// stops where the sums alone lie further off than the best distance found.
class NearestColorSearch {
public:
    NearestColorSearch(const Palette& palette, int limit);

    uint8_t Index(uint32_t color) const;

private:
    struct Entry {
        int Sum;
        int16_t Red, Green, Blue;
        uint8_t Index;
    };
    std::vector<Entry> bySum_;
};
