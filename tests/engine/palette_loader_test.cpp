/*
 * Tests LoadPaletteFile, which takes a file name by reference and fills a palette. An empty name
 * gives the compiled-in Pal_0.pal. A missing file falls back to that palette and clears the name.
 * Otherwise the extension picks the reader. The fixture creates a temporary folder in SetUp and
 * removes it in TearDown.
 */
#include "engine/preview/palette_loader.h"

#include "engine/settings/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The resource must be 768 bytes, which is 256 entries of 3 bytes, read as three-byte entries.
Palette BuiltIn() {
    std::vector<uint8_t> bytes;
    LoadResourceStream("Pal_0.pal", bytes);
    EXPECT_EQ(bytes.size(), 768u);
    Palette palette;
    ReadPalette3(bytes, palette);
    return palette;
}

struct PaletteLoaderTest : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "ornivale_palette_loader_test";
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The ofstream is a temporary, so it closes at the end of the statement and the file is
    // complete before the path is returned.
    std::string Write(const std::string& name, std::vector<uint8_t> bytes) {
        std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
};

} // namespace

TEST_F(PaletteLoaderTest, EmptyNameGivesTheCompiledInPalette) {
    std::string name;
    Palette palette{};
    LoadPaletteFile(name, palette);
    EXPECT_EQ(palette, BuiltIn());
    EXPECT_EQ(palette[0] & 0x00FFFFFFu, 0u); // index 0 is black
}

TEST_F(PaletteLoaderTest, MissingFileFallsBackAndIsForgotten) {
    std::string name = (dir / "deleted.dat").string();
    Palette palette{};
    LoadPaletteFile(name, palette);
    // The missing file's name is cleared through the reference.
    EXPECT_EQ(name, "");
    EXPECT_EQ(palette, BuiltIn());
}

TEST_F(PaletteLoaderTest, ExtensionChoosesTheReader) {
    // The .pl2 file holds red first and the .dat file holds red third. Each gives 0x00240000 only
    // when read by its own reader.
    std::string pl2 = Write("act1.pl2", {0x24, 0, 0, 9});
    std::string dat = Write("act1.dat", {0, 0, 0x24});
    for (std::string name : {pl2, dat}) {
        std::string kept = name;
        Palette palette{};
        LoadPaletteFile(kept, palette);
        EXPECT_EQ(kept, name);
        EXPECT_EQ(palette[0], 0x00240000u) << name;
    }
}
