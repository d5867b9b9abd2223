#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/palette.h"

// MatchColor's answer for a palette searched many times: the same distance (the sum of
// absolute differences of red, green and blue), the same entries (0..limit) and the same
// tie rule (the lower index wins), found without looking at every entry. The colour cube is
// cut into cells. The first colour searched in a cell lists, in index order, every entry that
// can be nearest to some colour of that cell; every colour of the cell then compares only
// those.
class NearestColorSearch {
public:
    NearestColorSearch(const Palette& palette, int limit);

    uint8_t Index(uint32_t color);

    struct Entry {
        uint8_t Red, Green, Blue, Index;
    };

private:
    // One channel of every entry, entries past the limit repeating entry 0, so that loops
    // over all 256 run without a remainder and the compiler turns them into vector code.
    using Lane = std::array<int16_t, 256>;
    struct Cell {
        uint32_t First = 0;
        uint32_t Count = 0; // 0 until listed: a listed cell always holds an entry
    };
    void List(const Entry& color, Cell& cell);

    std::vector<Entry> entries_;
    Lane red_{}, green_{}, blue_{};
    std::vector<Cell> cells_;
    std::vector<Entry> candidates_;
};
