/*
 * Tests NearestColorSearch, built once per palette and limit, against two references: MatchColor,
 * and a local brute force that sums absolute channel differences over entries 0..limit and keeps
 * the lowest index on ties. The palettes stress exact ties, duplicates, repeated runs, equal
 * channel sums and colours far from every entry. The colour sets cover a grid over the cube, each
 * entry and its one-step neighbours, and colours with alpha bits set. Every query must agree with
 * the reference.
 */
#include "graphics/nearest_color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// Palettes that test the search's shortcuts: ties between equal entries and between entries
// equally far, many entries of one sum, one colour only.
std::vector<Palette> TestPalettes() {
    // For (105, 95, 100), entries 1, 2 and 3 all lie at 5 + 5 + 0 = 10, a three-way tie.
    Palette ties{};
    ties[1] = ties[2] = PackColor(100, 100, 100);
    ties[3] = PackColor(110, 90, 100); // as far from (105, 95, 100) as entry 1
    ties[40] = PackColor(200, 10, 10);
    ties[230] = PackColor(250, 250, 250);
    Palette mixed{};
    uint32_t seed = 12345;
    for (uint32_t& entry : mixed) {
        // A linear congruential step; bits 8..31 are masked to 24 bits, so each colour is
        // repeatable and has alpha 0.
        seed = seed * 1103515245u + 12345u;
        entry = (seed >> 8) & 0xFFFFFFu;
    }
    // A duplicate pair far apart in index, so a tie must resolve by index rather than by position
    // in the palette.
    mixed[7] = mixed[200];
    Palette sameSum{};
    for (std::size_t i = 0; i < sameSum.size(); ++i)
        sameSum[i] = PackColor(uint8_t(i % 128), uint8_t(127 - i % 128), uint8_t(i / 128));
    // All entries are 0, so every query is a tie across the whole palette.
    Palette black{};
    return {ties, mixed, sameSum, black};
}

// Colours spread over the whole cube, each palette entry and its neighbours.
std::vector<uint32_t> TestColors(const Palette& palette) {
    std::vector<uint32_t> colors;
    // A step of 15 reaches 255 exactly, giving 18 values per channel and 5832 grid colours.
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15)
                colors.push_back(PackColor(uint8_t(r), uint8_t(g), uint8_t(b)));
    for (uint32_t entry : palette) {
        colors.push_back(entry);
        // Flips the low bit of each channel, one step from the entry.
        colors.push_back(entry ^ 0x010101u);
        colors.push_back(0xFF000000u | (entry ^ 0x020002u)); // alpha plays no part
    }
    // The colour that makes the three-way tie in the ties palette.
    colors.push_back(PackColor(105, 95, 100));
    return colors;
}

TEST(NearestColorSearch, AnswersAsMatchColorDoesForEveryLimit) {
    for (const Palette& palette : TestPalettes())
        for (int limit : {-5, 0, 1, 32, 224, 255, 300}) {
            NearestColorSearch search(palette, limit);
            for (uint32_t color : TestColors(palette))
                ASSERT_EQ(search.Index(color), MatchColor(palette, color, limit))
                    << "colour " << std::hex << color << std::dec << ", limit " << limit;
        }
}

// Every entry 0..limit looked at, the first of the least distance kept.
uint8_t BruteForceNearest(const Palette& palette, uint32_t color, int limit) {
    auto channel = [](uint32_t c, int shift) { return int((c >> shift) & 0xFF); };
    int best = 0, bestDistance = INT_MAX;
    // Clamping means a negative limit looks at entry 0 only and one above 255 looks at every
    // entry. The strict < keeps the first index of equal distance.
    for (int i = 0; i <= std::clamp(limit, 0, 255); ++i) {
        int distance = 0;
        for (int shift : {0, 8, 16})
            distance += std::abs(channel(color, shift) - channel(palette[std::size_t(i)], shift));
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return uint8_t(best);
}

class RandomColors {
public:
    explicit RandomColors(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        // Another linear congruential step; the shift drops the low 8 bits and leaves 24 bits, so
        // alpha is 0.
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }

private:
    uint32_t state_;
};

Palette RandomPalette(uint32_t seed) {
    RandomColors random(seed);
    Palette palette{};
    for (uint32_t& entry : palette)
        entry = random.Next();
    return palette;
}

// Runs of equal entries: every colour has many equally near answers.
Palette RepeatingPalette(uint32_t seed, std::size_t period) {
    Palette palette = RandomPalette(seed);
    // Entry i copies entry i % period, so the first period colours repeat through the palette; a
    // period of 2 leaves two colours.
    for (std::size_t i = period; i < palette.size(); ++i)
        palette[i] = palette[i % period];
    return palette;
}

// A few hues in dark-to-light steps, as the game's palettes are: most of the cube lies far
// from every entry.
Palette RampsPalette() {
    Palette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Level runs 0..248 in steps of 8, and i / 32 % 3 picks a green of 0, level / 2 or level.
        // For example, i = 40 gives level 64 and colour (64, 32, 32).
        const auto level = uint8_t(i % 32 * 8);
        palette[i] = PackColor(level, uint8_t(level * (i / 32 % 3) / 2), uint8_t(level / 2));
    }
    return palette;
}

// Random colours with alpha, every corner of the search's cells and every entry's
// neighbours one step away.
std::vector<uint32_t> ManyColors(const Palette& palette, uint32_t seed) {
    RandomColors random(seed);
    std::vector<uint32_t> colors;
    for (int i = 0; i < 5000; ++i)
        colors.push_back(random.Next() | (uint32_t(i) << 24));
    // 343 fixed colours from seven values per channel, in pairs on both sides of 16 and 128 and
    // near the top.
    for (int r : {0, 15, 16, 127, 128, 240, 255})
        for (int g : {0, 15, 16, 127, 128, 240, 255})
            for (int b : {0, 15, 16, 127, 128, 240, 255})
                colors.push_back(PackColor(uint8_t(r), uint8_t(g), uint8_t(b)));
    for (uint32_t entry : palette)
        for (uint32_t step : {0x000000u, 0x010000u, 0x000100u, 0x000001u})
            colors.push_back((entry + step) & 0xFFFFFFu);
    return colors;
}

// Limits of 224, 32 and 0 stop the search partway through the palette; with 0, entry 0 is the only
// answer.
TEST(NearestColorSearch, AnswersAsBruteForceDoes) {
    struct Case {
        const char* Name;
        Palette Colors;
        int Limit;
    };
    const Case cases[] = {
        {"random, all entries", RandomPalette(1), 255},
        {"random, act-safe", RandomPalette(2), 224},
        {"random, palette-safe", RandomPalette(3), 32},
        {"random, entry 0 only", RandomPalette(4), 0},
        {"every entry repeated", RepeatingPalette(5, 17), 255},
        {"two colours", RepeatingPalette(6, 2), 224},
        {"ramps", RampsPalette(), 224},
        {"all black", Palette{}, 255},
    };
    for (const Case& c : cases) {
        NearestColorSearch search(c.Colors, c.Limit);
        for (uint32_t color : ManyColors(c.Colors, 99))
            ASSERT_EQ(search.Index(color), BruteForceNearest(c.Colors, color, c.Limit))
                << c.Name << ", colour " << std::hex << color;
    }
}

// Each case plants entries in an all-white palette, far from every asked colour. Worked example:
// (16, 16, 16) is 1 from both entries 9 and 3, so 3 wins. (47, 47, 47) is 45 from both (32, 32,
// 32) and (62, 62, 62), so 4 wins. With limit 224, the exact match at 230 is excluded, and 150 and
// 50 tie at 5, so 50 wins.
TEST(NearestColorSearch, EqualDistancesGoToTheLowerIndex) {
    struct Planted {
        int Index;
        uint32_t Color;
    };
    struct Case {
        const char* Name;
        uint32_t Asked;
        std::vector<Planted> Entries;
        int Limit, Expected;
    };
    // Every other entry is white, far from every colour asked.
    const Case cases[] = {
        {"higher index first in the cube",
         PackColor(100, 100, 100),
         {{12, PackColor(110, 100, 100)}, {40, PackColor(100, 90, 100)}},
         255,
         12},
        {"lower index first in the cube",
         PackColor(100, 100, 100),
         {{12, PackColor(100, 90, 100)}, {40, PackColor(110, 100, 100)}},
         255,
         12},
        {"on both sides of a cell edge",
         PackColor(16, 16, 16),
         {{9, PackColor(15, 16, 16)}, {3, PackColor(17, 16, 16)}},
         255,
         3},
        {"three ways, far apart",
         PackColor(0, 0, 0),
         {{70, PackColor(60, 0, 0)}, {20, PackColor(0, 60, 0)}, {90, PackColor(0, 0, 60)}},
         255,
         20},
        {"duplicated entries",
         PackColor(52, 60, 70),
         {{200, PackColor(50, 60, 70)}, {7, PackColor(50, 60, 70)}},
         255,
         7},
        {"an exact match past the limit",
         PackColor(30, 200, 30),
         {{230, PackColor(30, 200, 30)},
          {150, PackColor(30, 205, 30)},
          {50, PackColor(35, 200, 30)}},
         224,
         50},
        {"the farthest corner of a cell",
         PackColor(47, 47, 47),
         {{5, PackColor(32, 32, 32)}, {4, PackColor(62, 62, 62)}},
         255,
         4},
    };
    for (const Case& c : cases) {
        Palette palette;
        palette.fill(PackColor(255, 255, 255));
        for (const Planted& entry : c.Entries)
            palette[std::size_t(entry.Index)] = entry.Color;
        NearestColorSearch search(palette, c.Limit);
        EXPECT_EQ(search.Index(c.Asked), c.Expected) << c.Name;
        // The brute force is checked too, so a wrong expected index in the table fails on its own
        // instead of agreeing with a wrong search.
        EXPECT_EQ(BruteForceNearest(palette, c.Asked, c.Limit), c.Expected) << c.Name;
        for (uint32_t color : ManyColors(palette, 7))
            ASSERT_EQ(search.Index(color), BruteForceNearest(palette, color, c.Limit))
                << c.Name << ", colour " << std::hex << color;
    }
}

} // namespace
