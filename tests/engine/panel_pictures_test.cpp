// What the panel art editor does to pictures: a painted picture read into palette indices,
// the table's guides drawn over the panel, and "Draw grid" repainting the grid for a new
// table.

#include "engine/panel_art/draw_grid.h"
#include "engine/panel_art/panel_guides.h"
#include "engine/panel_art/panel_import.h"

#include <gtest/gtest.h>

namespace {

// Index k + 1 at column k of a picture: every column tells where a pixel came from.
IndexedPicture NumberedPicture(int width, int height) {
    IndexedPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Set(x, y, (x + 37 * y) % 255 + 1);
    return picture;
}

PanelLayout LayoutAt(int x, int y, int width, int height) {
    return {{x, y}, width, height, {}};
}

TEST(PanelImport, ColoursBecomeIndicesAndBlackOrNothingIsTransparent) {
    Palette palette{};
    palette[1] = PackColor(200, 30, 30);
    palette[2] = PackColor(30, 200, 30);
    palette[40] = PackColor(30, 30, 200);
    palette[240] = PackColor(250, 250, 250);
    struct Case {
        uint32_t Pixel;
        PaletteMode Mode;
        int Index;
    };
    const std::vector<Case> cases = {
        {0x00C81E1E, PaletteMode::NonSafe, IndexedPicture::Transparent}, // alpha 0
        {0xFF000000, PaletteMode::NonSafe, IndexedPicture::Transparent}, // black
        {0xFF080808, PaletteMode::NonSafe, IndexedPicture::Transparent}, // nearest is 0
        {0xFFC81E1E, PaletteMode::NonSafe, 1},
        {0x80C81E20, PaletteMode::NonSafe, 1}, // any alpha but 0 is opaque
        {0xFF1EC81E, PaletteMode::NonSafe, 2},
        {0xFFFAFAFA, PaletteMode::NonSafe, 240},
        {0xFFFAFAFA, PaletteMode::ActSafe, 1}, // 240 is out of reach: red is nearest
        {0xFF6464C8, PaletteMode::ActSafe, 40},
        {0xFF6464C8, PaletteMode::PaletteSafe, 1}, // 40 is out of reach
    };
    for (const Case& c : cases) {
        ColorMatcher matcher(palette, c.Mode);
        const IndexedPicture picture = ImportPanelPicture(Bitmap32(2, 1, c.Pixel), matcher);
        EXPECT_EQ(picture.At(1, 0), c.Index) << std::hex << c.Pixel;
    }
}

TEST(PanelImport, AWrongSizeIsRefusedNamingBothSizes) {
    const PanelLayout layout = LayoutAt(80, 61, 320, 432);
    EXPECT_EQ(PanelSizeRefusal(320, 432, layout), "");
    for (auto [w, h] : {std::pair{820, 620}, {432, 320}, {320, 433}}) {
        const std::string refusal = PanelSizeRefusal(w, h, layout);
        EXPECT_NE(refusal.find(std::to_string(w) + " x " + std::to_string(h)), std::string::npos);
        EXPECT_NE(refusal.find("320 x 432"), std::string::npos) << refusal;
    }
}

TEST(PanelImport, ColoursOfAPictureImportBackToItsIndices) {
    Palette palette{};
    for (int i = 0; i < 256; ++i)
        palette[std::size_t(i)] = PackColor(uint8_t(i), uint8_t(255 - i), uint8_t(i / 2));
    const IndexedPicture picture = NumberedPicture(30, 20);
    ColorMatcher matcher(palette, PaletteMode::NonSafe);
    EXPECT_EQ(ImportPanelPicture(ColorsOf(picture, palette), matcher), picture);
}

TEST(PanelGuides, GridCellsAndUsedSlotsAreDrawnWherePanelPixelsLie) {
    TableRow row;
    TablePart& grid = row.Part(PartKind::grid);
    grid = {true, 110, 130, 220, 230, 10, 5};
    row.Part(PartKind::main) = {true, 102, 130, 202, 240, 2, 2};
    row.Part(PartKind::head) = {true, 104, 108, 204, 208, 1, 1};
    row.Part(PartKind::torso) = {false, 120, 124, 204, 208, 1, 1};
    const Bitmap32 guides = PanelGuides(row, LayoutAt(100, 200, 40, 50), 0xFF00FF00);
    ASSERT_EQ(guides.Width(), 40);
    ASSERT_EQ(guides.Height(), 50);
    EXPECT_EQ(guides.Pixel(9, 25), 0xFF00FF00u);  // the grid's left frame
    EXPECT_EQ(guides.Pixel(20, 25), 0xFF00FF00u); // the line between its columns
    EXPECT_EQ(guides.Pixel(15, 25), 0xFF00FF00u); // the line between its rows
    EXPECT_EQ(guides.Pixel(12, 22), 0u);          // inside a cell
    EXPECT_EQ(guides.Pixel(3, 5), 0xFF00FF00u);   // the head's frame
    EXPECT_EQ(guides.Pixel(19, 5), 0u);           // the torso is not used
    EXPECT_EQ(guides.Pixel(1, 10), 0u);           // the panel rectangle is not a guide
}

TEST(PanelGuides, FrameBoxesAreOutlined) {
    PanelLayout layout = LayoutAt(0, 0, 20, 10);
    layout.Frames = {{4, {0, 0, 12, 10}}, {5, {12, 0, 20, 10}}};
    Bitmap32 picture(20, 10, 0);
    DrawFrameBoxes(picture, layout, 0xFFFFFFFF);
    EXPECT_EQ(picture.Pixel(11, 5), 0xFFFFFFFFu);
    EXPECT_EQ(picture.Pixel(12, 5), 0xFFFFFFFFu);
    EXPECT_EQ(picture.Pixel(6, 5), 0u);
}

TEST(PanelGrid, TheRowsGridInPanelPixelsAndItsCells) {
    TableRow row;
    row.Part(PartKind::grid) = {true, 154, 324, 142, 373, 29, 29};
    row.Part(PartKind::main) = {true, 80, 401, 280, 502, 6, 8};
    const PanelGrid grid = GridInPanel(row, LayoutAt(80, 61, 320, 432));
    EXPECT_EQ(grid, (PanelGrid{74, 81, 6, 8, 29, 29}));
    EXPECT_EQ(grid.Area(), (PixelBounds{74, 81, 248, 313}));
    struct Case {
        int X, Y;
        std::optional<std::pair<int, int>> Cell;
    };
    for (const Case& c : std::vector<Case>{{74, 81, std::pair{0, 0}},
                                           {102, 109, std::pair{0, 0}},
                                           {103, 110, std::pair{1, 1}},
                                           {247, 312, std::pair{5, 7}},
                                           {248, 100, std::nullopt},
                                           {73, 100, std::nullopt}})
        EXPECT_EQ(CellAt(grid, c.X, c.Y), c.Cell) << c.X << "," << c.Y;
}

TEST(DrawGrid, TheDefaultFillIsTheStripLeftOfTheOldGrid) {
    EXPECT_EQ(DefaultFill({20, 10, 3, 2, 8, 6}, 100, 50), (PixelBounds{12, 10, 20, 22}));
    // Cut to the picture, and taken right of the grid when there is no room left of it.
    EXPECT_EQ(DefaultFill({5, 10, 3, 2, 8, 6}, 100, 20), (PixelBounds{0, 10, 5, 20}));
    EXPECT_EQ(DefaultFill({0, 10, 3, 2, 8, 6}, 100, 50), (PixelBounds{24, 10, 32, 22}));
}

TEST(DrawGrid, RefusalsNameWhatIsWrong) {
    const PanelGrid old{10, 5, 3, 2, 6, 5};
    const PanelGrid wider{10, 5, 5, 2, 6, 5};
    struct Case {
        GridRepaint Plan;
        const char* Says;
    };
    const std::vector<Case> cases = {
        {{old, wider, 0, 0, {0, 0, 4, 4}}, ""},
        {{{10, 5, 0, 2, 6, 5}, wider, 0, 0, {0, 0, 4, 4}}, "The old grid has no cells"},
        {{old, {10, 5, 5, 2, 0, 5}, 0, 0, {0, 0, 4, 4}}, "The new grid has no cells"},
        {{old, wider, 3, 0, {0, 0, 4, 4}}, "Cell 3,0 is not in the old grid of 3 x 2"},
        {{old, wider, 0, -1, {0, 0, 4, 4}}, "Cell 0,-1 is not in the old grid"},
        {{old, wider, 0, 0, {4, 4, 4, 9}}, "The fill rectangle 4,4 0 x 5 must hold a pixel"},
        {{old, wider, 0, 0, {50, 0, 61, 4}}, "lie inside the panel picture of 60 x 40"},
    };
    for (const Case& c : cases) {
        const std::string refusal = GridRepaintRefusal(c.Plan, 60, 40);
        if (*c.Says == 0)
            EXPECT_EQ(refusal, "");
        else
            EXPECT_NE(refusal.find(c.Says), std::string::npos) << refusal;
    }
}

// The old grid: 3 x 2 cells of 6 x 5 at 10,5. The new one: 4 x 3 cells at 20,8. Cell 1,0 of
// the old grid (16,5 to 22,10) is repeated; the fill is the strip left of the old grid.
TEST(DrawGrid, TheCellRepeatsOverTheNewGridAndTheFillCoversWhatTheOldOneLeaves) {
    const IndexedPicture before = NumberedPicture(60, 40);
    GridRepaint plan{{10, 5, 3, 2, 6, 5}, {20, 8, 4, 3, 6, 5}, 1, 0, {}};
    plan.Fill = DefaultFill(plan.Old, 60, 40);
    ASSERT_EQ(plan.Fill, (PixelBounds{4, 5, 10, 15}));
    const IndexedPicture after = RepaintGrid(before, plan);
    int checked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inNew = x >= 20 && x < 44 && y >= 8 && y < 23;
            const bool inOld = x >= 10 && x < 28 && y >= 5 && y < 15;
            int expected = before.At(x, y);
            if (inNew)
                expected = before.At(16 + (x - 20) % 6, 5 + (y - 8) % 5);
            else if (inOld)
                expected = before.At(4 + (x - 10) % 6, 5 + (y - 5) % 10);
            checked += after.At(x, y) == expected;
        }
    EXPECT_EQ(checked, 60 * 40);
    // Spot checks by hand: a cell's corner, the next cell's, the fill's first pixel.
    EXPECT_EQ(after.At(20, 8), before.At(16, 5));
    EXPECT_EQ(after.At(26, 13), before.At(16, 5));
    EXPECT_EQ(after.At(27, 6), before.At(9, 6));
    EXPECT_EQ(after.At(10, 14), before.At(4, 14));
    EXPECT_EQ(after.At(50, 30), before.At(50, 30));
}

TEST(DrawGrid, SmallerNewCellsTakeTheCellsTopLeftAndGridsMayLeaveThePicture) {
    const IndexedPicture before = NumberedPicture(30, 20);
    const GridRepaint plan{{0, 0, 2, 2, 6, 5}, {25, 15, 4, 4, 4, 3}, 1, 1, {0, 10, 3, 12}};
    const IndexedPicture after = RepaintGrid(before, plan);
    EXPECT_EQ(after.At(25, 15), before.At(6, 5));
    EXPECT_EQ(after.At(28, 17), before.At(9, 7));
    EXPECT_EQ(after.At(29, 18), before.At(6, 5));
    // The old grid left entirely: its area takes the fill from its own top-left.
    EXPECT_EQ(after.At(0, 0), before.At(0, 10));
    EXPECT_EQ(after.At(4, 3), before.At(1, 11));
    EXPECT_EQ(after.Width(), 30);
}

TEST(DrawGrid, AnUnchangedGridLeavesThePictureAsItWas) {
    const IndexedPicture before = NumberedPicture(40, 30);
    const PanelGrid grid{5, 5, 4, 3, 6, 5};
    EXPECT_NE(RepaintGrid(before, {grid, grid, 0, 0, {0, 0, 5, 15}}), before);
    IndexedPicture tiled = before;
    // A picture whose grid is already one cell repeated does not change.
    for (int y = 5; y < 20; ++y)
        for (int x = 5; x < 29; ++x)
            tiled.Set(x, y, before.At(5 + (x - 5) % 6, 5 + (y - 5) % 5));
    EXPECT_EQ(RepaintGrid(tiled, {grid, grid, 2, 1, {0, 0, 5, 15}}), tiled);
}

} // namespace
