/*
 * Tests how the editor core chooses its game palette from the Working_PLT setting, and how drawing
 * follows that choice. Each test writes Options.ini into a fresh temporary folder, points the core
 * at it, opens the settings and then calls LoadPalette. With true, the palette follows
 * Options.ini; with false, it follows whatever path the current settings hold. The expected
 * colours come from the compiled-in resource Pal_0.pal. A foreign palette is built by reversing
 * that resource, so every built-in colour still exists but at another index. The last test covers
 * a background the picture decoder rejects.
 */
#include "engine/core/editor_core.h"

#include "engine/preview/palette_loader.h"
#include "engine/preview/sprite_loader.h"
#include "engine/settings/resources.h"
#include "graphics/byte_map.h"
#include "preview_fixture.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Any box the core shows fails the running test, so every path here must finish without asking the
// user. It still returns Cancel, so the code under test gets an answer and the test can go on.
class NoBoxes : public IPrompt {
public:
    PromptButton Show(const PromptRequest& request) override {
        ADD_FAILURE() << "unexpected box: " << request.Text;
        return PromptButton::Cancel;
    }
};

// The reference palette: the compiled-in resource read with the three-byte reader. Tests expect it
// whenever no file, an empty setting or a vanished file is in effect.
Palette BuiltIn() {
    std::vector<uint8_t> bytes;
    LoadResourceStream("Pal_0.pal", bytes);
    Palette palette;
    ReadPalette3(bytes, palette);
    return palette;
}

// Our palette in reverse order, as a three-byte palette file holds it: every colour of our
// art is there, at another index.
std::string ReversedPaletteFile(Palette& reversed) {
    const Palette own = BuiltIn();
    std::string bytes;
    // Entry i takes entry 255 - i of our palette, so entry 0 of the foreign file holds our colour
    // 255.
    for (std::size_t i = 0; i < 256; ++i) {
        reversed[i] = own[255 - i];
        // The three low bytes of each entry are written least significant first, 768 bytes in all.
        // As a check, the file "\0\0\x24" reads back as 0x00240000, so the third byte lands in
        // bits 16 to 23.
        for (int shift : {0, 8, 16})
            bytes += char((reversed[i] >> shift) & 0xFF);
    }
    return bytes;
}

// The first border frame as the border page loads it, drawn onto a black screen.
Bitmap32 DrawBorderFrame(EditorCore& main) {
    // An opaque black screen lets CountPixels tell untouched pixels from painted ones.
    Bitmap32 surface(800, 600, 0xFF000000u);
    PlacedFrame frame(&surface, main.GamePalette());
    LoadSprite(main, frame, "Border", false, false, 0, "800BorderFrame.dc6", "Border.dc6",
               "Position_0", "Panel", "Origin");
    frame.SetLowRes(false); // the border has its places at 800x600 only
    frame.DrawTo(surface);
    return surface;
}

// Compares whole 32-bit values, alpha included, so 0x00000000 and 0xFF000000 count as different.
int CountPixels(const Bitmap32& surface, uint32_t value) {
    int count = 0;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            count += surface.Pixel(x, y) == value;
    return count;
}

// Members are built in declaration order, so Prompt exists before Main is constructed with it.
// Every test gets its own folder and core.
class EditorCorePaletteTest : public ::testing::Test {
protected:
    TempFolder Home;
    NoBoxes Prompt;
    EditorCore Main{Prompt};
    // Changes one path of the engine's settings, as switching configurations does.
    void SetPath(std::string Settings::*path, std::string value) {
        // Copies the whole settings, changes one member through the member pointer and hands them
        // back, so the other paths stay as they were.
        Settings paths = Main.CurrentSettings();
        paths.*path = std::move(value);
        Main.UsePaths(paths);
    }

    void Open(const std::string& paletteSetting) {
        // An empty value yields "Working_PLT=" with nothing after it. The lines end in CRLF.
        Home.Write("Options.ini", "[Settings]\r\nWorking_PLT=" + paletteSetting + "\r\n");
        // The program folder is set before OpenSettings, so the settings read comes from the
        // Options.ini just written into Home.
        Main.SetProgramDir(Home.Path());
        Main.OpenSettings(true);
    }
};

} // namespace

TEST_F(EditorCorePaletteTest, EmptySettingGivesTheCompiledInPalette) {
    Open("");
    Palette white;
    white.fill(0xFFFFFFFFu);
    // A white palette is installed first, so the check proves LoadPalette replaced it rather than
    // left the old colours in place.
    Main.UsePalette(white);
    Main.LoadPalette(true);
    EXPECT_EQ(Main.CurrentSettings().PaletteFile, "");
    EXPECT_EQ(Main.GamePalette(), BuiltIn());
}

TEST_F(EditorCorePaletteTest, WindowsPathInAnyCaseFindsThePL2File) {
    // On disk the name is lower case under "palettes", while the setting uses backslashes and
    // upper case. The stored PaletteFile must become the real path, and the first byte 0x24 of
    // this four-byte entry ends up in bits 16 to 23.
    std::string file = Home.Write("palettes/act1.pl2", std::string("\x24\0\0\x07", 4));
    Open("Palettes\\ACT1.PL2");
    Main.LoadPalette(true);
    EXPECT_EQ(Main.CurrentSettings().PaletteFile, file);
    EXPECT_EQ(Main.GamePalette()[0], 0x00240000u);
}

TEST_F(EditorCorePaletteTest, DeletedFileFallsBackAndIsForgotten) {
    std::string file = Home.Write("act1.dat", std::string("\0\0\x24", 3));
    Open("act1.dat");
    Main.LoadPalette(true);
    EXPECT_EQ(Main.GamePalette()[0], 0x00240000u);
    std::filesystem::remove(file);
    // The file is gone by now. Reloading must clear the setting and fall back to the built-in
    // palette without showing a box.
    Main.LoadPalette(false);
    EXPECT_EQ(Main.CurrentSettings().PaletteFile, "");
    EXPECT_EQ(Main.GamePalette(), BuiltIn());
}

TEST_F(EditorCorePaletteTest, WithoutReadingPathsTheChosenFileIsKept) {
    Open("");
    std::string file = Home.Write("chosen.dat", std::string("\0\0\x24", 3));
    // The path is set after Open, so only the current settings name the file and Options.ini does
    // not.
    SetPath(&Settings::PaletteFile, file);
    Main.LoadPalette(false);
    EXPECT_EQ(Main.CurrentSettings().PaletteFile, file);
    EXPECT_EQ(Main.GamePalette()[0], 0x00240000u);
}

TEST_F(EditorCorePaletteTest, ByteMapsTakeTheNewColoursAtTheirNextDraw) {
    Open("");
    Main.LoadPalette(true);
    Bitmap32 surface(2, 1, 0xFF000000u);
    // The frame is built once, under the first palette, and is drawn again after the change
    // without being rebuilt.
    PlacedFrame map(&surface, Main.GamePalette());
    map.Width = 1;
    map.Height = 1;
    map.Data = {0x01, 0x00, 0x80}; // one pixel of index 0
    map.DrawTo(surface);
    EXPECT_EQ(surface.Pixel(0, 0), BuiltIn()[0]);
    Home.Write("red.dat", std::string("\0\0\x24", 3));
    SetPath(&Settings::PaletteFile, Home.Path("red.dat"));
    Main.LoadPalette(false);
    map.DrawTo(surface);
    // The redraw shows the new palette's entry 0, so the frame reads the colours at draw time.
    EXPECT_EQ(surface.Pixel(0, 0), 0x00240000u);
}

TEST_F(EditorCorePaletteTest, CompiledInArtIsMatchedIntoAForeignPalette) {
    Palette reversed{};
    Home.Write("foreign.pal", ReversedPaletteFile(reversed));
    Open("foreign.pal");
    Main.LoadPalette(true);
    ASSERT_EQ(Main.GamePalette(), reversed);
    // For each built-in index i, the map must point to a foreign index holding the same colour.
    // BuiltInColors has to stay the built-in palette either way.
    const std::array<uint8_t, 256> map = BuiltInIndexMap(Main.GamePalette());
    for (std::size_t i = 0; i < 256; ++i)
        EXPECT_EQ(reversed[map[i]], BuiltIn()[i]) << i;
    EXPECT_EQ(Main.BuiltInColors(), BuiltIn());

    // Under our own palette nothing moves.
    Open("");
    Main.LoadPalette(true);
    EXPECT_EQ(Main.BuiltInColors(), BuiltIn());
}

TEST_F(EditorCorePaletteTest, CompiledInSpriteLooksTheSameUnderAForeignPalette) {
    Open("");
    Main.LoadPalette(true);
    const Bitmap32 own = DrawBorderFrame(Main);
    // Guards against a vacuous pass, in which two all-black screens would compare equal.
    ASSERT_LT(CountPixels(own, 0xFF000000u), 800 * 600); // the frame painted something

    Palette reversed{};
    Home.Write("foreign.pal", ReversedPaletteFile(reversed));
    Open("foreign.pal");
    Main.LoadPalette(true);
    const Bitmap32 foreign = DrawBorderFrame(Main);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            ASSERT_EQ(foreign.Pixel(x, y), own.Pixel(x, y)) << x << "," << y;
}

TEST_F(EditorCorePaletteTest, WorkingFolderSpriteKeepsItsIndices) {
    Palette reversed{};
    Home.Write("foreign.pal", ReversedPaletteFile(reversed));
    // A sprite in the working folder gfx takes the place of the compiled-in border. Its index 5
    // must be read through the foreign palette, which gives nine pixels of reversed[5].
    Home.Write("gfx/800BorderFrame.dc6", SolidDC6({{3, 3}}, 5));
    Home.Write("Options.ini", "[Settings]\r\nWorking_PLT=foreign.pal\r\nWorking_DIR=gfx\r\n");
    Main.SetProgramDir(Home.Path());
    Main.OpenSettings(true);
    Main.LoadPalette(true);
    const Bitmap32 drawn = DrawBorderFrame(Main);
    EXPECT_EQ(CountPixels(drawn, reversed[5]), 9);
    // The drawn frame must be recorded as coming from a file, with nothing from the built-in art.
    EXPECT_EQ(Main.Origins().FromFiles.size(), 1u);
    EXPECT_TRUE(Main.Origins().BuiltIn.empty());
}

TEST_F(EditorCorePaletteTest, BackgroundThatCannotBeDecodedIsNamedWithItsReason) {
    Open("");
    Main.SetBackgroundFile(Home.Write("floor.bmp", "not a picture"));
    // The decoder fails with a reason. That reason must be stored against the background's path,
    // and the built-in floor is used instead.
    Main.SetPictureDecoder([](const std::string&, Bitmap32&) {
        return std::string("cannot read the picture: Unknown image type");
    });
    Main.ReloadPreview(false);
    EXPECT_EQ(Main.Origins().Unreadable,
              (std::map<std::string, std::string>{
                  {Main.BackgroundFile(), "cannot read the picture: Unknown image type"}}));
    EXPECT_FALSE(Main.Layers().Background.Empty()); // the built-in floor stands in

    Main.SetPictureDecoder([](const std::string&, Bitmap32& pixels) {
        pixels = Bitmap32(8, 8, 0xFF102030u);
        return std::string();
    });
    // Once the decoder succeeds, the earlier reason is dropped and the decoded 8x8 picture becomes
    // the background.
    Main.ReloadPreview(false);
    EXPECT_TRUE(Main.Origins().Unreadable.empty());
    EXPECT_EQ(Main.Layers().Background.Pixel(0, 0), 0xFF102030u);
}
