/*
 * Tests the border editor's chain around an 820x620 working picture that holds ten frame boxes.
 * CropImage finds content inside a box, BuildBorderSprite turns the picture into a ten-frame DC6
 * sprite through a ColorMatcher, and BorderFromSprite opens a sprite back into a picture. Import
 * and export convert between that picture and screen-size pictures or pictures for a painter, and
 * ComposeBorderView stacks background, border and used-area marks. The last two tests take the
 * border from a project started through PreviewFixture.
 */
#include "engine/border/border_import.h"
#include "engine/border/border_picture.h"
#include "engine/border/border_sprite.h"
#include "engine/border/border_view.h"

#include "preview_fixture.h"

#include <set>

namespace {

// Draws every text as a solid bar, six pixels a character and ten high, so a test sees
// exactly which pixels a caption covers.
class BarText : public ITextHook {
public:
    // Right and bottom are exclusive, so a caption of n characters covers 6n by 10 pixels starting
    // at (x, y).
    void DrawText(Bitmap32& surface, int x, int y, std::string_view text, uint32_t color) override {
        surface.FillRect(x, y, x + 6 * int(text.size()), y + 10, color);
    }
};

// Index i holds grey-ish colour (i, 255 - i, i / 2) and index 0 black, so every index is
// distinct and black maps to 0.
Palette RampPalette() {
    Palette palette{};
    for (int i = 1; i < 256; ++i)
        palette[std::size_t(i)] = PackColor(uint8_t(i), uint8_t(255 - i), uint8_t(i / 2));
    return palette;
}

// Starts from the empty border picture, so only the listed points are set.
Bitmap32 PictureWith(const std::vector<std::pair<int, int>>& points, uint32_t color) {
    Bitmap32 picture = EmptyBorderPicture();
    for (auto [x, y] : points)
        picture.SetPixel(x, y, color);
    return picture;
}

// True only when every pixel is exactly 0, with no colour bits and no alpha.
bool AllZero(const Bitmap32& picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != 0) return false;
    return true;
}

TEST(BorderCrop, FindsTheContentOfItsBoxOnly) {
    // Box edges are left, top, right, bottom with right and bottom exclusive, so points at (10,8)
    // and (265,263) crop to the whole box.
    const BorderRect box{10, 8, 266, 264};
    struct Case {
        std::vector<std::pair<int, int>> Points;
        BorderRect Expected;
    } cases[] = {
        {{{100, 100}}, {100, 100, 101, 101}},
        {{{20, 30}, {200, 150}}, {20, 30, 201, 151}},
        {{{10, 8}, {265, 263}}, {10, 8, 266, 264}},
        // Pixels outside the box belong to other frames.
        {{{9, 100}, {266, 100}, {100, 7}, {100, 264}, {50, 60}}, {50, 60, 51, 61}},
        // An empty box gives one pixel at its top-left corner.
        {{{300, 300}}, {10, 8, 11, 9}},
    };
    for (const Case& c : cases) {
        // The colour has zero alpha yet counts as content, so it is the colour bits, not the
        // alpha, that mark a pixel.
        Bitmap32 picture = PictureWith(c.Points, 0x00123456);
        EXPECT_EQ(CropImage(picture, box), c.Expected) << c.Expected.Left << "," << c.Expected.Top;
    }
}

TEST(BorderSprite, FramesAreCroppedAndMeasuredFromTheirAnchors) {
    const Palette palette = RampPalette();
    Bitmap32 picture = EmptyBorderPicture();
    // A 3 x 2 block in frame 1's box and a single pixel in frame 7's.
    picture.FillRect(300, 70, 303, 72, palette[5]);
    picture.SetPixel(700, 400, palette[9]);
    ColorMatcher matcher(palette, PaletteMode::NonSafe);
    std::vector<int> steps;
    // The progress callback runs once per frame, counting 1 to 10 against a total of 10.
    Dc6Decoder sprite = BuildBorderSprite(picture, matcher, [&](int done, int total) {
        EXPECT_EQ(total, 10);
        steps.push_back(done);
    });
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(sprite.Directions(), 1u);
    ASSERT_EQ(sprite.FramesPerDirection(), 10u);
    // Each offset is the crop's left minus the anchor's x and the crop's exclusive bottom minus
    // the anchor's y: frame 1's block starts at x 300 and ends before row 72, with its anchor at
    // (266, 74), which gives (-34, -2).
    struct Case {
        int Frame;
        uint32_t Width, Height;
        int32_t OffsetX, OffsetY;
        uint8_t Index;
    } cases[] = {
        {1, 3, 2, 300 - 266, 72 - 74, 5},
        {7, 1, 1, 700 - 723, 401 - 495, 9},
        // Empty boxes: a transparent pixel at the box's top-left corner.
        {0, 1, 1, 10 - 10, 9 - 264, 0},
        {4, 1, 1, 266 - 266, 311 - 564, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Frame);
        EXPECT_EQ(sprite.FrameWidth(0, c.Frame), c.Width);
        EXPECT_EQ(sprite.FrameHeight(0, c.Frame), c.Height);
        EXPECT_EQ(sprite.FrameOffsetX(0, c.Frame), c.OffsetX);
        EXPECT_EQ(sprite.FrameOffsetY(0, c.Frame), c.OffsetY);
        EXPECT_EQ(sprite.FrameMap(0, c.Frame).Value(0, 0), c.Index);
    }
}

TEST(BorderSprite, SavedFileOpensAsTheSamePicture) {
    const Palette palette = RampPalette();
    Bitmap32 picture = EmptyBorderPicture();
    // Each frame gets a shifted block of index i+1 and a corner pixel of index 100+i, so every
    // frame has its own content to carry through the round trip.
    for (int i = 0; i < BorderFrameCount; ++i) {
        const BorderRect& r = BorderFrameBoxes[std::size_t(i)].Crop;
        picture.FillRect(r.Left + i, r.Top + 2 * i, r.Left + 20 + i, r.Top + 9, palette[i + 1]);
        picture.SetPixel(r.Right - 1, r.Bottom - 1 - i, palette[100 + i]);
    }
    ColorMatcher matcher(palette, PaletteMode::NonSafe);
    Dc6Decoder built = BuildBorderSprite(picture, matcher);
    Dc6Decoder loaded;
    loaded.LoadFromStream(built.SaveToStream(false));
    // An empty header status means reading the saved bytes raised no complaint.
    EXPECT_TRUE(loaded.HeaderStatus().Empty());
    Bitmap32 opened;
    ASSERT_TRUE(BorderFromSprite(loaded, palette, opened));
    EXPECT_EQ(opened.Width(), BorderWorkWidth);
    EXPECT_EQ(opened.Height(), BorderWorkHeight);
    // 820 * 620 covers the whole working picture; matching every pixel shows that saving and
    // opening lose nothing.
    EXPECT_EQ(std::vector<uint32_t>(opened.Bits(), opened.Bits() + 820 * 620),
              std::vector<uint32_t>(picture.Bits(), picture.Bits() + 820 * 620));
}

// Each frame is a 2x3 map of index f+1 with offsets (5, -7), so frame f should draw in
// palette[f+1].
Dc6Decoder SolidSprite(int frames) {
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    for (int f = 0; f < frames; ++f) {
        sprite.InsertFrames(ByteMap(2, 3, uint8_t(f + 1)), f, 1);
        sprite.FrameHeader(0, f)->OffsetX = 5;
        sprite.FrameHeader(0, f)->OffsetY = -7;
    }
    return sprite;
}

TEST(BorderSprite, NeedsTenFramesAndShowsOnlyTheFirstTen) {
    const Palette palette = RampPalette();
    const Bitmap32 before = PictureWith({{1, 1}}, 0xABCDEF);
    struct Case {
        int Frames;
        bool Opens;
    } cases[] = {{0, false}, {9, false}, {10, true}, {12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Frames);
        Bitmap32 picture = before;
        ASSERT_EQ(BorderFromSprite(SolidSprite(c.Frames), palette, picture), c.Opens);
        if (!c.Opens) {
            EXPECT_EQ(picture.Pixel(1, 1), 0xABCDEFu);
            continue;
        }
        // Opening replaces the old content, so the pixel set before at (1,1) is gone.
        EXPECT_EQ(picture.Pixel(1, 1), 0u);
        std::set<uint32_t> colors;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.Pixel(x, y) != 0) colors.insert(picture.Pixel(x, y));
        EXPECT_EQ(colors.size(), 10u);
        // Frames 10 and 11, in palette colours 11 and 12, are not drawn, so only the first ten
        // frames are used.
        EXPECT_EQ(colors.count(palette[11]), 0u);
        EXPECT_EQ(colors.count(palette[12]), 0u);
        // Frame 3 (anchor 10, 564): left 10 + 5, bottom 564 - 7.
        for (int y = 554; y < 557; ++y)
            for (int x = 15; x < 17; ++x)
                EXPECT_EQ(picture.Pixel(x, y), palette[4]) << x << "," << y;
    }
}

TEST(BorderColors, MatchWithinTheModeLowerIndexOnATie) {
    // Grey everywhere but black at 0 and a few marked entries.
    Palette palette{};
    palette.fill(PackColor(128, 128, 128));
    palette[0] = 0;
    palette[10] = PackColor(60, 50, 0);
    palette[20] = PackColor(50, 60, 0);
    palette[30] = PackColor(20, 20, 200);
    palette[200] = PackColor(200, 200, 200);
    palette[240] = PackColor(250, 10, 250);
    palette[241] = PackColor(250, 10, 250);
    // In PaletteSafe, (190,190,190) falls to index 1, the first grey, because 200 is out of reach
    // there while ActSafe still reaches it; (3,2,1) is nearest to black at 0.
    struct Case {
        uint32_t Color;
        PaletteMode Mode;
        uint8_t Index;
    } cases[] = {
        // 10 away from both 10 and 20: the lower index wins; alpha plays no part.
        {PackColor(50, 50, 0), PaletteMode::NonSafe, 10},
        {PackColor(50, 50, 0, 0xFF), PaletteMode::PaletteSafe, 10},
        // Exact at 240 (and 241); out of reach in the safer modes, where 30 and 200 tie.
        {PackColor(250, 10, 250), PaletteMode::NonSafe, 240},
        {PackColor(250, 10, 250), PaletteMode::ActSafe, 30},
        {PackColor(250, 10, 250), PaletteMode::PaletteSafe, 30},
        {PackColor(190, 190, 190), PaletteMode::ActSafe, 200},
        {PackColor(190, 190, 190), PaletteMode::PaletteSafe, 1},
        {PackColor(3, 2, 1), PaletteMode::NonSafe, 0},
    };
    for (const Case& c : cases) {
        ColorMatcher matcher(palette, c.Mode);
        EXPECT_EQ(matcher.Index(c.Color), c.Index) << std::hex << c.Color;
        // Asked again, the remembered answer is the same.
        EXPECT_EQ(matcher.Index(c.Color | 0x7F000000u), c.Index) << std::hex << c.Color;
        // Color returns the palette entry of the chosen index.
        EXPECT_EQ(matcher.Color(c.Color), palette[c.Index]);
    }
}

TEST(BorderColors, RememberedAnswersEqualFreshOnes) {
    const Palette palette = RampPalette();
    ColorMatcher matcher(palette, PaletteMode::ActSafe);
    // A linear congruential sequence with a fixed seed gives 2000 reproducible colours; shifting
    // right by 8 leaves 24 bits, so each colour has alpha 0.
    uint32_t state = 12345;
    std::vector<uint32_t> colors;
    for (int i = 0; i < 2000; ++i) {
        state = state * 1103515245u + 12345u;
        colors.push_back(state >> 8);
    }
    // The second round is answered from what the matcher remembers, and must still equal
    // MatchColor's fresh answer with 224 as its third argument.
    for (int round = 0; round < 2; ++round)
        for (uint32_t color : colors)
            ASSERT_EQ(matcher.Index(color), MatchColor(palette, color, 224)) << std::hex << color;
}

TEST(BorderImport, RefusesOtherSizesNamingBoth) {
    struct Case {
        int Width, Height;
        bool Refused;
    } cases[] = {{820, 620, false}, {800, 600, false}, {640, 480, true},
                 {820, 600, true},  {0, 0, true},      {821, 620, true}};
    for (const Case& c : cases) {
        const std::string text = BorderSizeRefusal(c.Width, c.Height);
        EXPECT_EQ(!text.empty(), c.Refused) << c.Width << "x" << c.Height;
        if (!c.Refused) continue;
        EXPECT_NE(text.find(std::to_string(c.Width) + " x " + std::to_string(c.Height)),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("820 x 620"), std::string::npos) << text;
        EXPECT_NE(text.find("800 x 600"), std::string::npos) << text;
    }
}

TEST(BorderImport, ScreenPictureLiesAtTheMargin) {
    // An 800x600 screen picture is placed 10 pixels in from the left and top: (0,0) lands at
    // (10,10) and (799,555) at (809,565).
    Bitmap32 screen(800, 600, 0xFF000000);
    screen.SetPixel(0, 0, 0xFF112233);
    screen.SetPixel(799, 555, 0xFF445566);
    Bitmap32 picture = ImportBorderPicture(screen, nullptr);
    EXPECT_EQ(picture.Width(), 820);
    EXPECT_EQ(picture.Height(), 620);
    // Import also drops the alpha byte, so the opaque 0xFF112233 becomes 0x112233.
    EXPECT_EQ(picture.Pixel(10, 10), 0x112233u);
    EXPECT_EQ(picture.Pixel(809, 565), 0x445566u);
    // Black became transparent everywhere.
    EXPECT_EQ(picture.Pixel(11, 10), 0u);
}

TEST(BorderImport, WithoutConversionKeepsColoursAndClearsUnusableRegions) {
    // At the working size the picture is taken as it is, with no offset.
    Bitmap32 loaded(820, 620, 0xFF808080);
    loaded.SetPixel(100, 100, 0xFF000000);
    loaded.SetPixel(101, 100, 0x00FFFFFF); // fully transparent in a PNG: black
    loaded.SetPixel(102, 100, 0x80FF0000);
    Bitmap32 picture = ImportBorderPicture(loaded, nullptr);
    // Black and fully transparent pixels both become 0, while half-alpha red keeps its colour bits
    // as 0xFF0000.
    EXPECT_EQ(picture.Pixel(100, 100), 0u);
    EXPECT_EQ(picture.Pixel(101, 100), 0u);
    EXPECT_EQ(picture.Pixel(102, 100), 0xFF0000u);
    EXPECT_EQ(picture.Pixel(200, 200), 0x808080u);
    // Each unusable region is cleared, checked at its first and its last pixel.
    for (const BorderRect& r : BorderUnusableRegions) {
        EXPECT_EQ(picture.Pixel(r.Left, r.Top), 0u);
        EXPECT_EQ(picture.Pixel(r.Right - 1, r.Bottom - 1), 0u);
    }
    // Just inside the usable area on every side.
    EXPECT_EQ(picture.Pixel(10, 8), 0x808080u);
    EXPECT_EQ(picture.Pixel(809, 565), 0x808080u);
}

TEST(BorderImport, ConversionUsesOnlyTheModesColours) {
    const Palette palette = RampPalette();
    Bitmap32 loaded(820, 620);
    for (int y = 0; y < 620; ++y)
        for (int x = 0; x < 820; ++x)
            loaded.SetPixel(x, y, 0xFF000000u | uint32_t(x * 7919 + y * 104729) % 0x1000000u);
    loaded.SetPixel(300, 300, 0xFF000000);
    ColorMatcher matcher(palette, PaletteMode::PaletteSafe);
    int lastStep = 0;
    // Progress counts one by one up to 820, the picture's width.
    Bitmap32 picture = ImportBorderPicture(loaded, &matcher, [&](int done, int total) {
        EXPECT_EQ(total, 820);
        EXPECT_EQ(done, lastStep + 1);
        lastStep = done;
    });
    EXPECT_EQ(lastStep, 820);
    // PaletteSafe output may use only palette[0] to palette[32], the first 33 entries.
    const std::set<uint32_t> allowed(palette.begin(), palette.begin() + 33);
    for (int y = 0; y < 620; ++y)
        for (int x = 0; x < 820; ++x)
            ASSERT_EQ(allowed.count(picture.Pixel(x, y)), 1u) << x << "," << y;
    // Black becomes transparent rather than being matched, and (0,0) lies outside the usable area,
    // which starts at (10, 8).
    EXPECT_EQ(picture.Pixel(300, 300), 0u);
    EXPECT_EQ(picture.Pixel(0, 0), 0u);
}

TEST(BorderExport, TemplateImportedUnchangedIsFullyTransparent) {
    BarText text;
    // Exporting the empty picture fills the regions in white with black captions; importing that
    // again must clear everything back to transparent.
    Bitmap32 exported = MakeExportPicture(EmptyBorderPicture(), &text);
    // The painter sees white regions and dark lines of text on them.
    EXPECT_EQ(exported.Pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(exported.Pixel(12, 572), 0xFF000000u);
    EXPECT_EQ(exported.Pixel(300, 300), 0xFFFFFFFFu);
    // (100,100) lies inside a frame box, which stays transparent in the export.
    EXPECT_EQ(exported.Pixel(100, 100), 0u);
    EXPECT_TRUE(AllZero(ImportBorderPicture(exported, nullptr)));
}

TEST(BorderExport, BorderPixelsBecomeOpaque) {
    Bitmap32 border = PictureWith({{100, 100}}, 0x00123456);
    // Only border pixels gain full alpha; empty pixels stay 0.
    EXPECT_EQ(OpaqueBorderPixels(border).Pixel(100, 100), 0xFF123456u);
    EXPECT_EQ(OpaqueBorderPixels(border).Pixel(100, 101), 0u);
    Bitmap32 exported = MakeExportPicture(border, nullptr);
    EXPECT_EQ(exported.Pixel(100, 100), 0xFF123456u);
    EXPECT_EQ(exported.Pixel(101, 100), 0u);
    // Importing again drops the alpha, so the round trip gives back the stored colour 0x123456.
    EXPECT_EQ(ImportBorderPicture(exported, nullptr).Pixel(100, 100), 0x123456u);
}

TEST(BorderView, LayersStackAsSwitched) {
    Bitmap32 background(800, 600, 0xFF0000FF);
    Bitmap32 border = PictureWith({{50, 50}}, 0x00FF00);
    BarText text;
    Bitmap32 used = MakeUnusedImage(&text);
    // The cases show the flags in the order background, border, marks: with the background off the
    // screen area is black, with the border off (50,50) shows the blue background, and with the
    // marks on the margin gets 0x80800000 blended over black.
    struct Case {
        BorderLayers Shown;
        uint32_t AtBorder, AtScreen, AtMargin;
    } cases[] = {
        {{true, true, false}, 0xFF00FF00, 0xFF0000FF, 0xFF000000},
        {{false, true, false}, 0xFF00FF00, 0xFF000000, 0xFF000000},
        {{true, false, false}, 0xFF0000FF, 0xFF0000FF, 0xFF000000},
        {{false, false, true}, 0xFF000000, 0xFF000000, BlendColor(0x80800000, 0xFF000000)},
    };
    // One view is reused across all the cases, so each compose must overwrite all of it.
    Bitmap32 view;
    for (const Case& c : cases) {
        ComposeBorderView(background, border, used, c.Shown, view);
        EXPECT_EQ(view.Pixel(50, 50), c.AtBorder);
        EXPECT_EQ(view.Pixel(400, 40), c.AtScreen);
        EXPECT_EQ(view.Pixel(3, 300), c.AtMargin);
    }
}

TEST(BorderView, UsedAreaMarksKeepTheirOwnColours) {
    BarText text;
    Bitmap32 used = MakeUnusedImage(&text);
    // (90,200) and (91,200) sit on either side of a boundary and get different colours; (50,50),
    // inside a frame box, is left unmarked.
    struct Case {
        int X, Y;
        uint32_t Color;
    } cases[] = {
        {50, 50, 0},
        {400, 400, 0x30800000},
        {91, 200, 0x30800000},
        {90, 200, 0x30FF0000},
        {5, 5, 0x80800000},
        {9, 300, 0x80FF0000},
        {400, 290, 0x80800000},
        {266, 290, 0x80FF0000},
        {270, 266, 0xFFFF0000},
        {10, 570, 0xFFFF0000},
        {93, 72, 0xB0FF0000},
        {815, 300, 0x80800000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(used.Pixel(c.X, c.Y), c.Color) << c.X << "," << c.Y;
}

// Runs the project tests on PreviewFixture, whose Sprite, Start, View, Home and Main members the
// tests below use.
class BorderFromProjectTest : public PreviewFixture {};

TEST_F(BorderFromProjectTest, TakesTheShownBorderAndSavesItInPlace) {
    Sprite("800BorderFrame.dc6", Frames(10));
    Start();
    View(false, false, 16);
    // Screen positions map into the picture 10 pixels to the right and down: frame 0 at screen
    // (0,250) lands at (10,260), frame 7's last pixel (716,484) at (726,494), and (9,260) is left
    // empty.
    Bitmap32 picture = BorderFromProject(*Main);
    // Frame 0 sits at screen (0..3, 250..253), frame 7 at (713..716, 481..484).
    EXPECT_EQ(picture.Pixel(10, 260), Color("800BorderFrame.dc6", 0));
    EXPECT_EQ(picture.Pixel(726, 494), Color("800BorderFrame.dc6", 7));
    EXPECT_EQ(picture.Pixel(9, 260), 0u);

    ColorMatcher matcher(Main->GamePalette(), PaletteMode::NonSafe);
    Dc6Decoder sprite = BuildBorderSprite(picture, matcher);
    // Every frame is cropped back to 4x4.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sprite.FrameWidth(0, i), 4u) << i;
        EXPECT_EQ(sprite.FrameHeight(0, i), 4u) << i;
    }
    Bitmap32 reopened;
    // Reopening the built sprite reproduces the picture pixel for pixel.
    ASSERT_TRUE(BorderFromSprite(sprite, Main->GamePalette(), reopened));
    EXPECT_EQ(std::vector<uint32_t>(reopened.Bits(), reopened.Bits() + 820 * 620),
              std::vector<uint32_t>(picture.Bits(), picture.Bits() + 820 * 620));
}

TEST_F(BorderFromProjectTest, LowResolutionGivesAnEmptyBorder) {
    // Frames cut from a picture carry offsets that would reach into the 640x480 screen.
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    for (int f = 0; f < 10; ++f) {
        sprite.InsertFrames(ByteMap(4, 4, uint8_t(f + 1)), f, 1);
        sprite.FrameHeader(0, f)->OffsetX = 20;
        sprite.FrameHeader(0, f)->OffsetY = 100;
    }
    const std::vector<uint8_t> bytes = sprite.SaveToStream(false);
    // The sprite is written to the project's files before Start, so the started project loads it.
    Home.Write("gfx/800BorderFrame.dc6", std::string(bytes.begin(), bytes.end()));
    Start();
    View(true, false, 0);
    // Although all ten frames are filled, the border taken in this view must be entirely empty.
    EXPECT_TRUE(AllZero(BorderFromProject(*Main)));
}

} // namespace
