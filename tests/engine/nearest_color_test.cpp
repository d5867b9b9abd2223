#include "graphics/nearest_color.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Palettes that test the search's shortcuts: ties between equal entries and between entries
// equally far, many entries of one sum, one colour only.
std::vector<Palette> TestPalettes() {
    Palette ties{};
    ties[1] = ties[2] = PackColor(100, 100, 100);
    ties[3] = PackColor(110, 90, 100); // as far from (105, 95, 100) as entry 1
    ties[40] = PackColor(200, 10, 10);
    ties[230] = PackColor(250, 250, 250);
    Palette mixed{};
    uint32_t seed = 12345;
    for (uint32_t& entry : mixed) {
        seed = seed * 1103515245u + 12345u;
        entry = (seed >> 8) & 0xFFFFFFu;
    }
    mixed[7] = mixed[200];
    Palette sameSum{};
    for (std::size_t i = 0; i < sameSum.size(); ++i)
        sameSum[i] = PackColor(uint8_t(i % 128), uint8_t(127 - i % 128), uint8_t(i / 128));
    Palette black{};
    return {ties, mixed, sameSum, black};
}

// Colours spread over the whole cube, each palette entry and its neighbours.
std::vector<uint32_t> TestColors(const Palette& palette) {
    std::vector<uint32_t> colors;
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15)
                colors.push_back(PackColor(uint8_t(r), uint8_t(g), uint8_t(b)));
    for (uint32_t entry : palette) {
        colors.push_back(entry);
        colors.push_back(entry ^ 0x010101u);
        colors.push_back(0xFF000000u | (entry ^ 0x020002u)); // alpha plays no part
    }
    colors.push_back(PackColor(105, 95, 100));
    return colors;
}

TEST(NearestColorSearch, AnswersAsMatchColorDoesForEveryLimit) {
    for (const Palette& palette : TestPalettes())
        for (int limit : {-5, 0, 1, 32, 224, 255, 300}) {
            const NearestColorSearch search(palette, limit);
            for (uint32_t color : TestColors(palette))
                ASSERT_EQ(search.Index(color), MatchColor(palette, color, limit))
                    << "colour " << std::hex << color << std::dec << ", limit " << limit;
        }
}

} // namespace
