/*
 * Checks how chooser state maps to table rows and panel lists on the game's expansion table, along
 * with the part names and size-field labels. A chooser state here gives game, resolution and panel
 * index, followed by a fourth value.
 */
#include "engine/editing/selection.h"

#include <gtest/gtest.h>

#include "table_text.h"

namespace {

constexpr int Classic = 0, Expansion = 1;

// The game's expansion table: every panel of both games at both resolutions.
const InventoryTable& GameTable() {
    static const InventoryTable table = ReadText(ResourceText("InventoryE.Txt"));
    return table;
}

// In the expansion list at 640x480, panel 8 is row 9 because the bank page is left out. At 800x600
// rows start at 16, so classic panel 8 is row 24 and expansion panel 8 is row 25.
TEST(StateToId, EveryLayoutMode) {
    struct Case {
        int game, resolution, panel, row;
    } cases[] = {
        {Classic, 0, 0, 0},    {Classic, 0, 8, 8},     {Classic, 0, 11, 11},
        {Expansion, 0, 7, 7},  {Expansion, 0, 8, 9},   {Expansion, 0, 14, 15},
        {Classic, 1, 8, 24},   {Classic, 1, 11, 27},   {Expansion, 1, 7, 23},
        {Expansion, 1, 8, 25}, {Expansion, 1, 12, 29}, {Expansion, 1, 14, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StateToId(GameTable(), {c.game, c.resolution, c.panel, 0}), c.row)
            << c.game << " " << c.resolution << " " << c.panel;
}

TEST(RebuildPanelList, NamesPerResolutionAndGame) {
    PanelList classic = RebuildPanelList(GameTable(), {Classic, 0, 0, 0}, 0, false);
    ASSERT_EQ(classic.Names.size(), 12u);
    EXPECT_EQ(classic.Names[8], "Bank Page 1");
    PanelList expansion = RebuildPanelList(GameTable(), {Expansion, 1, 0, 0}, 0, false);
    ASSERT_EQ(expansion.Names.size(), 15u);
    EXPECT_EQ(expansion.Names[8], "Transmogrify Box2");
    EXPECT_EQ(expansion.Names[14], "Assassin2");
}

// Each case gives the game now shown and the index the other game's list had, and the result is
// the same kind of panel; for example, bank index 8 becomes the big bank at 11, and -1 falls back
// to the first panel.
TEST(RebuildPanelList, GameSwitchKeepsThePanelKind) {
    struct Case {
        int nowGame, previous, expected;
        const char* name;
    } cases[] = {
        {Expansion, 8, 11, "Big Bank Page 1"},
        {Classic, 11, 8, "Bank Page 1"},
        {Expansion, 11, 10, "Trophy Case Page 1"},
        {Classic, 10, 11, "Trophy Case Page 1"},
        {Classic, 13, 11, "Trophy Case Page 1"},
        {Expansion, 3, 3, "Paladin"},
        {Classic, -1, 0, "Amazon"},
    };
    for (const auto& c : cases) {
        PanelList list = RebuildPanelList(GameTable(), {c.nowGame, 0, 0, 0}, c.previous, true);
        EXPECT_EQ(list.Index, c.expected) << c.previous;
        EXPECT_EQ(list.Names[list.Index], c.name);
    }
    // A resolution switch keeps the index as it is, clamped to the list.
    EXPECT_EQ(RebuildPanelList(GameTable(), {Classic, 1, 0, 0}, 13, false).Index, 11);
}

TEST(PartKindOf, NamesAndNumbers) {
    EXPECT_EQ(PartKindOf("main"), 0);
    EXPECT_EQ(PartKindOf("gloves"), 11);
    EXPECT_EQ(PartKindOf("7"), 7);
    // Numbers past 11 and names in another letter case are refused.
    EXPECT_FALSE(PartKindOf("12"));
    EXPECT_FALSE(PartKindOf("Grid"));
    EXPECT_FALSE(PartKindOf(""));
    EXPECT_EQ(PartKindNames[int(PartKind::rHand)], "rHand");
}

TEST(SizeFieldsFor, LabelsAndEnabling) {
    // The classic main part labels its width gridRows and its height gridCols; fixed slots such as
    // rHand have their size fields disabled.
    SizeFields classicMain = SizeFieldsFor(PartKind::main, true);
    EXPECT_EQ(classicMain.WidthLabel, "gridRows");
    EXPECT_EQ(classicMain.HeightLabel, "gridCols");
    EXPECT_TRUE(classicMain.Enabled);
    EXPECT_EQ(SizeFieldsFor(PartKind::main, false).WidthLabel, "gridX");
    SizeFields grid = SizeFieldsFor(PartKind::grid, false);
    EXPECT_EQ(grid.WidthLabel, "Width:");
    EXPECT_TRUE(grid.Enabled);
    SizeFields slot = SizeFieldsFor(PartKind::rHand, true);
    EXPECT_EQ(slot.HeightLabel, "Height:");
    EXPECT_FALSE(slot.Enabled);
}

} // namespace
