/*
 * Tests how TPage_Main picks and loads its colour palette from the Working_PLT setting in a
 * temporary Options.ini. An empty setting gives the palette read from the compiled-in Pal_0.pal
 * resource. A path is matched regardless of letter case and slash style. A deleted file falls back
 * to the built-in palette and clears the setting, while LoadPalette(false) uses
 * Settings.PaletteFile as set in code. The last test checks that a byte map picks up the new
 * colours at its next draw.
 */
#include "engine/preview/page_main.h"

#include "engine/settings/resources.h"
#include "graphics/byte_map.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Any prompt box shown during these tests fails the test; Cancel is returned only so the code
// under test can carry on.
class NoBoxes : public IPrompt {
public:
    PromptButton Show(const PromptRequest& request) override {
        ADD_FAILURE() << "unexpected box: " << request.Text;
        return PromptButton::Cancel;
    }
};

// Reference palette built the same way from the resource, to compare against Main.Palette.
TPalette BuiltIn() {
    std::vector<uint8_t> bytes;
    LoadResourceStream("Pal_0.pal", bytes);
    TPalette palette;
    ReadPalette3(bytes, palette);
    return palette;
}

class PageMainPaletteTest : public ::testing::Test {
protected:
    TempFolder Home;
    NoBoxes Prompt;
    TPage_Main Main{Prompt};

    void Open(const std::string& paletteSetting) {
        Home.Write("Options.ini", "[Settings]\r\nWorking_PLT=" + paletteSetting + "\r\n");
        Main.SetProgramDir(Home.Path());
        Main.OpenSettings(true);
    }
};

} // namespace

TEST_F(PageMainPaletteTest, EmptySettingGivesTheCompiledInPalette) {
    Open("");
    // The palette is filled with a marker value first, so the comparison proves LoadPalette
    // replaced every entry.
    Main.Palette.fill(0xFFFFFFFFu);
    Main.LoadPalette(true);
    EXPECT_EQ(Main.Settings.PaletteFile, "");
    EXPECT_EQ(Main.Palette, BuiltIn());
}

TEST_F(PageMainPaletteTest, WindowsPathInAnyCaseFindsThePL2File) {
    std::string file = Home.Write("palettes/act1.pl2", std::string("\x24\0\0\x07", 4));
    Open("Palettes\\ACT1.PL2");
    Main.LoadPalette(true);
    EXPECT_EQ(Main.Settings.PaletteFile, file);
    EXPECT_EQ(Main.Palette[0], 0x00240000u);
}

TEST_F(PageMainPaletteTest, DeletedFileFallsBackAndIsForgotten) {
    std::string file = Home.Write("act1.dat", std::string("\0\0\x24", 3));
    Open("act1.dat");
    Main.LoadPalette(true);
    EXPECT_EQ(Main.Palette[0], 0x00240000u);
    std::filesystem::remove(file);
    Main.LoadPalette(false);
    EXPECT_EQ(Main.Settings.PaletteFile, "");
    EXPECT_EQ(Main.Palette, BuiltIn());
}

TEST_F(PageMainPaletteTest, WithoutReadingPathsTheChosenFileIsKept) {
    Open("");
    std::string file = Home.Write("chosen.dat", std::string("\0\0\x24", 3));
    Main.Settings.PaletteFile = file;
    Main.LoadPalette(false);
    EXPECT_EQ(Main.Settings.PaletteFile, file);
    EXPECT_EQ(Main.Palette[0], 0x00240000u);
}

TEST_F(PageMainPaletteTest, ByteMapsTakeTheNewColoursAtTheirNextDraw) {
    Open("");
    Main.LoadPalette(true);
    Bitmap32 surface(2, 1, 0xFF000000u);
    TMyByteMap map(&surface, Main.Palette);
    map.Width = 1;
    map.Height = 1;
    map.Data = {0x01, 0x00, 0x80}; // one pixel of index 0
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), BuiltIn()[0]);
    Home.Write("red.dat", std::string("\0\0\x24", 3));
    Main.Settings.PaletteFile = Home.Path("red.dat");
    Main.LoadPalette(false);
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), 0x00240000u);
}
