/*
 * Tests the palette readers. Three-byte entries are blue, green, red, and PL2 entries are red,
 * green, blue plus one skipped byte, each packed as 0x00RRGGBB. The tests also cover the reader
 * chosen by extension, how a short input fills the palette, and MatchColor finding the nearest
 * entry below an index limit.
 */
#include "graphics/palette.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Palette, ThreeByteEntriesAreBlueGreenRed) {
    std::vector<uint8_t> bytes(768, 0);
    // Bytes 0..2 are entry 0's blue, green and red, so red 0x24 gives 0x00240000. Bytes 3..5 give
    // entry 1 as 0x00030201.
    bytes[2] = 0x24;
    bytes[3] = 1, bytes[4] = 2, bytes[5] = 3;
    Palette p;
    ReadPalette3(bytes, p);
    EXPECT_EQ(p[0], 0x00240000u);
    EXPECT_EQ(p[1], 0x00030201u);
}

TEST(Palette, PL2EntriesAreRedGreenBlueAndAByteSkipped) {
    // The 0xEE bytes after the first 1024 never reach an entry: p[255] comes from zeros and stays
    // 0.
    std::vector<uint8_t> bytes(1024 + 500, 0xEE); // more than the base palette
    for (int i = 0; i < 1024; ++i)
        bytes[std::size_t(i)] = 0;
    bytes[0] = 0x24;
    bytes[3] = 0x99;
    bytes[4] = 1, bytes[5] = 2, bytes[6] = 3;
    Palette p;
    ReadPalettePL2(bytes, p);
    EXPECT_EQ(p[0], 0x00240000u);
    EXPECT_EQ(p[1], 0x00010203u);
    EXPECT_EQ(p[255], 0u);
}

TEST(Palette, ReaderFollowsTheExtension) {
    std::vector<uint8_t> bytes = {0x24, 0, 0, 0x77};
    struct Case {
        const char* name;
        uint32_t first;
    };
    // Only a final extension of .pl2, in any case, picks the PL2 reader. With the bytes 0x24,0,0,
    // PL2 reads 0x24 as red, giving 0x00240000, and the three-byte reader reads it as blue, giving
    // 0x00000024. So x.pl2.dat is read as three-byte.
    for (Case c : {Case{"act1.PL2", 0x00240000u}, Case{"act1.pl2", 0x00240000u},
                   Case{"pal.dat", 0x00000024u}, Case{"Pal_0.pal", 0x00000024u},
                   Case{"noext", 0x00000024u}, Case{"x.pl2.dat", 0x00000024u}}) {
        Palette p;
        ReadPaletteFor(c.name, bytes, p);
        EXPECT_EQ(p[0], c.first) << c.name;
    }
}

TEST(Palette, ShortFileRepeatsThePreviousComponents) {
    // Entry 0 complete, entry 1 only blue and green: its red repeats entry 0's red.
    std::vector<uint8_t> bytes = {10, 20, 30, 40, 50};
    Palette p;
    p.fill(0xFFFFFFFFu);
    ReadPalette3(bytes, p);
    // PackColor takes red, green, blue, so bytes 10, 20, 30 become red 30, green 20, blue 10.
    EXPECT_EQ(p[0], PackColor(30, 20, 10));
    EXPECT_EQ(p[1], PackColor(30, 50, 40));
    for (std::size_t i = 2; i < 256; ++i)
        ASSERT_EQ(p[i], p[1]) << i;
    // An empty input leaves every entry 0 instead of keeping the 0xFFFFFFFF fill.
    ReadPalette3({}, p);
    for (uint32_t c : p)
        ASSERT_EQ(c, 0u);
}

TEST(Palette, MatchColorPicksNearestLowestWithinLimit) {
    Palette p{};
    p[0] = PackColor(0, 0, 0);
    p[1] = PackColor(100, 100, 100);
    p[2] = PackColor(100, 100, 100); // a tie with 1
    p[40] = PackColor(200, 10, 10);
    p[230] = PackColor(250, 250, 250);
    for (std::size_t i = 3; i < 256; ++i)
        if (i != 40 && i != 230) p[i] = PackColor(0, 0, 0);
    // 0xFF646464 is 100,100,100, which ties indices 1 and 2; the lower index, 1, wins.
    EXPECT_EQ(MatchColor(p, 0xFF646464u, 255), 1); // alpha plays no part
    EXPECT_EQ(MatchColor(p, PackColor(190, 0, 0), PaletteModeLimit(PaletteMode::NonSafe)), 40);
    // With the PaletteSafe limit the answer is 0, so that limit keeps index 40 out of reach.
    EXPECT_EQ(MatchColor(p, PackColor(190, 0, 0), PaletteModeLimit(PaletteMode::PaletteSafe)), 0);
    // The ActSafe limit is 224, below 230, so white falls back to the nearest reachable entry,
    // 100,100,100 at index 1.
    EXPECT_EQ(MatchColor(p, PackColor(255, 255, 255), PaletteModeLimit(PaletteMode::ActSafe)), 1);
    EXPECT_EQ(MatchColor(p, PackColor(255, 255, 255), 255), 230);
    EXPECT_EQ(PaletteModeLimit(PaletteMode::ActSafe), 224);
}
