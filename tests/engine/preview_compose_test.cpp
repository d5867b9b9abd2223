/*
 * Checks how the preview stacks its layers, picks sprite sources, chooses the border mode and
 * reads BMP pictures. The fixture tests start an engine on the sprites written to the home folder,
 * choose resolution and row through View, and switch layers. They then draw and read single pixels
 * or the bounding box of one colour. The BmpReader tests instead build BMP bytes in memory and
 * pass them straight to ReadBmp.
 */
#include "engine/preview/bmp_reader.h"
#include "engine/preview/page_bar.h"
#include "engine/preview/sprite_loader.h"
#include "engine/settings/resources.h"

#include "preview_fixture.h"

namespace {

// Adds no members; every helper used here comes from PreviewFixture.
class PreviewCompose : public PreviewFixture {};

// With only the grid layer on, the key colour's bounding box still spans the whole 800x600
// surface, from (0, 0) to (799, 599).
TEST_F(PreviewCompose, OnlyGridLeavesTheSurfaceAtTheKeyColour) {
    InventorySprites();
    Start();
    View(false, false, 16);
    Main->SetGridLayer(true);
    Main->DrawPreview();
    EXPECT_EQ(Extent(PanelKeyColor), (PixelBox{0, 0, 799, 599}));
}

// Each layer is switched on in turn and the same pixels are read before and after. Which colour
// wins shows the order: panel, then border, then bar.
TEST_F(PreviewCompose, BorderCoversPanelAndBarCoversBoth) {
    InventorySprites();
    Sprite("800BorderFrame.dc6", Frames(10, 120, 120));
    Sprite("800ctrlpnl7.dc6", Frames(6, 60, 60));
    // Expansion piece 0 moved under border frame 6 (cols 544..663, rows 134..253).
    Start("[Inventory]\r\nPositionE_0=***,***,***,***,***,***,600,200\r\n");
    View(false, false, 16);
    Main->SetBorderMode(BorderChoice::BesidePanel); // a character row: the right half
    Main->SetPanelLayer(true);
    Main->DrawPreview();
    // Before the border layer is on, the moved expansion piece shows its own frame colour at this
    // point.
    EXPECT_EQ(At(601, 197), Color("invchar6.dc6", 4));
    Main->SetBorderLayer(true);
    Main->DrawPreview();
    EXPECT_EQ(At(601, 197), Color("800BorderFrame.dc6", 6));
    // Border frame 8 (rows 434..553) under bar piece 4 (cols 549..608, rows 541..600).
    EXPECT_EQ(At(560, 545), Color("800BorderFrame.dc6", 8));
    Main->SetBarLayer(true);
    Main->DrawPreview();
    EXPECT_EQ(At(560, 545), Color("800ctrlpnl7.dc6", 4));
}

// The same bar area is clicked once under the merchant row and once under a character row.
TEST_F(PreviewCompose, ClicksReachTheSelectedPageAndTheBar) {
    InventorySprites();
    Start();
    View(false, false, 21);
    auto& bar = *static_cast<BarPage*>(Main->Page(PageId::Bar));
    // The run button's 800x600 area, with the merchant row and then a character row.
    Main->ClickPreview(256, 572);
    View(false, false, 16);
    Main->ClickPreview(256, 572);
    // Two clicks, one under each row, must leave RunState at 2.
    EXPECT_EQ(bar.RunState, 2);
}

// Background, panel and overlay are stacked in that order. The panel's key colour lets the
// background through, and overlay alpha mixes over whatever lies below.
TEST_F(PreviewCompose, LayersStackWithKeyAndAlpha) {
    InventorySprites();
    Start();
    View(false, false, 16);
    Main->Layers().Background.Clear(0xFF112233);
    Main->SetPanelLayer(true);
    Main->DrawPreview();
    Main->Layers().Overlay.SetPixel(5, 5, 0x80FFFFFF);
    Main->Layers().Overlay.SetPixel(401, 314, 0xFF00FF00);
    const Bitmap32& shown = Main->ComposePreview();
    ASSERT_EQ(shown.Width(), 800);
    ASSERT_EQ(shown.Height(), 600);
    EXPECT_EQ(shown.Pixel(0, 0), 0xFF112233u);
    // A palette colour (alpha 0) shows opaque.
    EXPECT_EQ(shown.Pixel(400, 313), 0xFF000000u | Color("invchar6.dc6", 4));
    EXPECT_EQ(shown.Pixel(401, 314), 0xFF00FF00u);
    // White at alpha 128 over 11 22 33: each channel (128 * 255 + 127 * c) / 255, rounded.
    EXPECT_EQ(shown.Pixel(5, 5), 0xFF889199u);
}

// In low resolution the 640x480 view is the centre of the 800x600 background, offset by ((800 -
// 640) / 2, (600 - 480) / 2) = (80, 60). So the background pixel set at (80, 60) shows at (0, 0).
TEST_F(PreviewCompose, LowResShowsTheCentreOfTheBackground) {
    InventorySprites();
    Start();
    View(true, false, 0);
    Main->Layers().Background.Clear(0xFF000001);
    Main->Layers().Background.SetPixel(80, 60, 0xFFABCDEF);
    const Bitmap32& shown = Main->ComposePreview();
    ASSERT_EQ(shown.Width(), 640);
    ASSERT_EQ(shown.Height(), 480);
    EXPECT_EQ(shown.Pixel(0, 0), 0xFFABCDEFu);
}

// The info layer is scaled into the rectangle at (InfoLeft, InfoTop), and its zero pixels let the
// background show, as at (100, 200).
TEST_F(PreviewCompose, InfoBoxIsScaledIntoItsRectangleWithKeyZero) {
    InventorySprites();
    Start();
    View(false, false, 16);
    Main->Layers().Background.Clear(0xFF000001);
    Main->Layers().Info.Clear(0);
    Main->Layers().Info.SetPixel(39, 0, 0xFFFF0000);
    Main->Layers().InfoLeft = 100;
    Main->Layers().InfoTop = 200;
    Main->Layers().InfoVisible = true;
    const Bitmap32& shown = Main->ComposePreview();
    // Column 39 of 40 spans the last columns of the 50-pixel rectangle.
    EXPECT_EQ(shown.Pixel(149, 200), 0xFFFF0000u);
    EXPECT_EQ(shown.Pixel(100, 200), 0xFF000001u);
    // Clearing InfoVisible drops the box from the next composition.
    Main->Layers().InfoVisible = false;
    EXPECT_EQ(Main->ComposePreview().Pixel(149, 200), 0xFF000001u);
}

TEST_F(PreviewCompose, BackgroundPictureIsScaledTo800x600) {
    Home.Write("back.bmp", "stand-in");
    InventorySprites();
    Start("Background=back.bmp\r\n");
    // The decoder fills pixels only for the background's path; any other path is answered with an
    // error text, and an empty string means success.
    Main->SetPictureDecoder([](const std::string& path, Bitmap32& pixels) {
        if (path.find("back.bmp") == std::string::npos) return std::string("not asked for");
        // Blue left of column 512, red from it on.
        pixels.SetSize(1024, 768, 0xFF0000FF);
        for (int y = 0; y < 768; ++y)
            for (int x = 512; x < 1024; ++x)
                pixels.SetPixel(x, y, 0xFFFF0000);
        return std::string();
    });
    // The 1024x768 picture is scaled to 800x600, so source column 512 lands at 512 * 800 / 1024 =
    // 400. Column 399 stays blue and column 400 onward is red on the rows checked.
    Main->LoadBackground();
    EXPECT_EQ(Main->Layers().Background.Pixel(399, 599), 0xFF0000FFu);
    EXPECT_EQ(Main->Layers().Background.Pixel(400, 0), 0xFFFF0000u);
    EXPECT_EQ(Main->Layers().Background.Pixel(799, 599), 0xFFFF0000u);
}

// Per the table, low resolution gives no border with either choice. At 800x600, Both draws both
// halves, while BesidePanel picks the left half for rows 21 and 29 and the right half for rows 20,
// 30 and 5.
TEST_F(PreviewCompose, BorderModeFollowsResolutionAndRow) {
    InventorySprites();
    Start();
    struct Case {
        bool LowRes;
        BorderChoice Kind;
        int Row;
        BorderMode Mode;
    };
    constexpr auto Both = BorderChoice::Both, Beside = BorderChoice::BesidePanel;
    const Case cases[] = {
        {true, Both, 21, BorderMode::None},         {true, Beside, 16, BorderMode::None},
        {false, Both, 21, BorderMode::Both},        {false, Beside, 21, BorderMode::LeftHalf},
        {false, Beside, 29, BorderMode::LeftHalf},  {false, Beside, 20, BorderMode::RightHalf},
        {false, Beside, 30, BorderMode::RightHalf}, {false, Beside, 5, BorderMode::RightHalf}};
    for (const Case& c : cases) {
        View(c.LowRes, false, c.Row);
        Main->SetBorderMode(c.Kind);
        EXPECT_EQ(Main->View().Border, c.Mode) << c.Row << " kind " << int(c.Kind);
    }
}

// A setting key wins when its file exists, even when spelt with a backslash and other case. A
// missing key file falls back to the working folder's gfx copy. With neither, the compiled-in
// resource named by the last argument is used, and the path is empty.
TEST_F(PreviewCompose, SourceIsFileKeyThenWorkingFolderThenBuiltIn) {
    InventorySprites();
    Home.Write("mine/own.dc6", SolidDC6({{2, 2}}, 200));
    Home.Write("text.dc6", "not a sprite");
    Start("[Inventory]\r\nPanelC=mine\\OWN.dc6\r\nPanelE=missing.dc6\r\n"
          "Imgs_File_Belt=text.dc6\r\n");
    EXPECT_NE(ChooseSpriteSource(*Main, "Inventory", "PanelC", "invchar.dc6", "x")
                  .Path.find("mine/own.dc6"),
              std::string::npos);
    EXPECT_NE(ChooseSpriteSource(*Main, "Inventory", "PanelE", "invchar6.dc6", "x")
                  .Path.find("gfx/invchar6.dc6"),
              std::string::npos);
    SpriteSource builtIn =
        ChooseSpriteSource(*Main, "Inventory", "PanelE", "nothing.dc6", "Options.ini");
    EXPECT_TRUE(builtIn.Path.empty());
    EXPECT_EQ(builtIn.Bytes().size(), FindResource("Options.ini")->size());
    // An existing file that is no DC6 gives empty sprites, with no fall-back.
    View(false, true, 16);
    SetPart(16, PartKind::belt, 500, 400, 556, 428);
    Main->SetPanelLayer(true);
    Main->DrawPreview();
    EXPECT_EQ(Extent(Color("inv_belt.dc6", 0)), PixelBox{});
}

// Pixel bytes are stored blue, green, red and packed with blue lowest and alpha 0xFF, so 1, 2, 3
// becomes 0xFF030201. The first stored row is the bottom one, so it fills y = 1.
TEST(BmpReader, ReadsBottomUp24BitAndRefusesShortFiles) {
    // 2x2, rows padded to 8 bytes; bottom row first.
    std::vector<uint8_t> bmp = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0,  0, 0, 40, 0, 0,
                                0,   2,   0,  0, 0, 2, 0, 0, 0, 1, 0,  24, 0, 0, 0,  0, 0};
    bmp.resize(54, 0);
    for (uint8_t b : {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0})
        bmp.push_back(b);
    Bitmap32 pixels;
    ASSERT_TRUE(ReadBmp(bmp, pixels));
    EXPECT_EQ(pixels.Pixel(0, 1), 0xFF030201u);
    EXPECT_EQ(pixels.Pixel(1, 0), 0xFF0C0B0Au);
    // One byte short of the pixel data, ReadBmp fails and leaves the output bitmap empty.
    bmp.resize(bmp.size() - 1);
    Bitmap32 untouched;
    EXPECT_FALSE(ReadBmp(bmp, untouched));
    EXPECT_TRUE(untouched.Empty());
}

// A BMP of the given pixel bytes, no bytes after them: a reader that reads past a line's
// last pixel reads past the file (the sanitizer build sees it).
std::vector<uint8_t> BmpFile(int width, int height, uint16_t bits, std::vector<uint8_t> data) {
    // Width, height and bit count go into the zeroed 54-byte header at offsets 18, 22 and 28, and
    // the pixel bytes follow right after it.
    std::vector<uint8_t> bmp(54, 0);
    // Writes v lowest byte first into the four bytes starting at at.
    auto put32 = [&](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + std::size_t(i)] = uint8_t(v >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    bmp[26] = 1;
    bmp[28] = uint8_t(bits);
    bmp.insert(bmp.end(), data.begin(), data.end());
    bmp.shrink_to_fit();
    return bmp;
}

// A 4-pixel line at 24 bits is 12 bytes, already a multiple of 4, so no padding follows and the
// reader must stop at the file's last byte.
TEST(BmpReader, ReadsUnpaddedLinesTopDownAnd32BitAsOpaque) {
    // 4 x 1 at 24 bits: 12 bytes a line, no padding; the file ends with the last pixel.
    Bitmap32 wide;
    ASSERT_TRUE(ReadBmp(BmpFile(4, 1, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), wide));
    EXPECT_EQ(wide.Pixel(0, 0), 0xFF030201u);
    EXPECT_EQ(wide.Pixel(1, 0), 0xFF060504u);
    EXPECT_EQ(wide.Pixel(3, 0), 0xFF0C0B0Au);
    // 1 x 2 at 32 bits, top line first (negative height); the fourth byte is not alpha.
    Bitmap32 tall;
    // A height of -2 stores the top line first, so the first pixel fills row 0. Its fourth byte
    // 0x80 is dropped and alpha comes out 0xFF.
    ASSERT_TRUE(ReadBmp(BmpFile(1, -2, 32, {1, 2, 3, 0, 4, 5, 6, 0x80}), tall));
    EXPECT_EQ(tall.Pixel(0, 0), 0xFF030201u);
    EXPECT_EQ(tall.Pixel(0, 1), 0xFF060504u);
}

} // namespace
