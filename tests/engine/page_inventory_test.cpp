/*
 * Tests the inventory page of the preview. Sprites are registered, Start loads the layout text,
 * View picks resolution, game kind and row, and Draw paints the panel layer. Sprite frames are
 * located by colour and compared with shipped positions or with the ini text given to Start.
 * Clicks through Main->ClickPreview change SecondWeaponSet, ClosePressed and GoldPressed, which
 * the next draw turns into tabs, moved weapon backgrounds and pressed pictures. Later tests cover
 * the hide options, the clamped band height and what LoadLayouts resets.
 */
#include "engine/preview/page_inventory.h"

#include "preview_fixture.h"
#include "row_numbers.h"

namespace {

class InventoryPageTest : public PreviewFixture {
protected:
    // The cast relies on PageId::Inventory returning an InventoryPage.
    InventoryPage& Page() { return *static_cast<InventoryPage*>(Main->Page(PageId::Inventory)); }

    // Weapon slots with tops at 100 and a band height of 25 (the shipped value).
    void WeaponSlots(int row) {
        // rArm covers columns 420..476 and lArm 650..706, both with their tops at row 100, so each
        // band spans rows 75..99.
        SetPart(row, PartKind::rArm, 420, 100, 476, 212);
        SetPart(row, PartKind::lArm, 650, 100, 706, 212);
    }

    void Draw() {
        Main->SetPanelLayer(true);
        Main->DrawPreview();
    }
};

TEST_F(InventoryPageTest, PanelPiecesFollowOriginCodes) {
    InventorySprites();
    // Section and key names match without regard to case.
    Start("[INVENTORY]\r\noriginc=0,1,2,3\r\n");
    View(true, true, Amazon640);
    Draw();
    // Shipped 640c positions (320,257), (576,257), (320,433), (576,433); 4x4 frames 4..7.
    EXPECT_EQ(Extent(Color("invchar.dc6", 4)), (PixelBox{320, 257, 323, 260}));
    EXPECT_EQ(Extent(Color("invchar.dc6", 5)), (PixelBox{572, 257, 575, 260}));
    EXPECT_EQ(Extent(Color("invchar.dc6", 6)), (PixelBox{320, 429, 323, 432}));
    EXPECT_EQ(Extent(Color("invchar.dc6", 7)), (PixelBox{572, 429, 575, 432}));
    // The classic view draws invchar.dc6, so the expansion graphic is absent.
    EXPECT_EQ(Extent(Color("invchar6.dc6", 4)), PixelBox{});
}

TEST_F(InventoryPageTest, EachLayoutModeUsesItsOwnPoints) {
    InventorySprites();
    Start();
    struct Case {
        bool LowRes, Classic;
        int Row;
        const char* File;
        PixelBox Piece0;
    };
    // Classic and expansion use different files, but at the same resolution piece 0 lands on the
    // same box; only the resolution moves it.
    const Case cases[] = {
        {true, true, Amazon640, "invchar.dc6", {320, 253, 323, 256}},
        {true, false, Amazon640, "invchar6.dc6", {320, 253, 323, 256}},
        {false, true, Amazon800, "invchar.dc6", {400, 313, 403, 316}},
        {false, false, Amazon800, "invchar6.dc6", {400, 313, 403, 316}},
    };
    for (const Case& c : cases) {
        View(c.LowRes, c.Classic, c.Row);
        Draw();
        EXPECT_EQ(Extent(Color(c.File, 4)), c.Piece0) << c.File << " lowRes " << c.LowRes;
    }
}

TEST_F(InventoryPageTest, SlotBackgroundsSitAtSlotCornersPlusTheirOffsets) {
    InventorySprites();
    Start();
    View(false, true, Amazon800);
    SetPart(Amazon800, PartKind::head, 500, 100, 556, 156);
    SetPart(Amazon800, PartKind::feet, 600, 300, 656, 356);
    SetPart(Amazon800, PartKind::torso, 520, 200, 576, 284);
    Draw();
    // head: frame 1 of the helm/glove graphic, offset (0,-2), origin 2: rows 350..353 above
    // (500, 156 - 2).
    EXPECT_EQ(Extent(Color("inv_helm_glove.dc6", 1)), (PixelBox{500, 150, 503, 153}));
    // feet: offset (-1,-3).
    EXPECT_EQ(Extent(Color("inv_boots.dc6", 0)), (PixelBox{599, 349, 602, 352}));
    // torso: offset (2,-1).
    EXPECT_EQ(Extent(Color("inv_armor.dc6", 0)), (PixelBox{522, 279, 525, 282}));
}

TEST_F(InventoryPageTest, PaintOrderIsPanelTabsSlotsCloseGold) {
    Sprite("invchar.dc6", Frames(8));
    Sprite("invchar6.dc6", Frames(8, 400, 300));
    Sprite("invchar6Tab.dc6", Frames(2, 40, 40));
    Sprite("inv_weapons.dc6", Frames(1, 20, 20));
    Sprite("inv_helm_glove.dc6", Frames(2));
    Sprite("inv_ring_amulet.dc6", Frames(2));
    Sprite("inv_armor.dc6", Frames(1));
    Sprite("inv_belt.dc6", Frames(1));
    Sprite("inv_boots.dc6", Frames(1));
    Sprite("buysellbtn.dc6", Frames(20, 10, 10));
    Sprite("goldcoinbtn.dc6", Frames(2, 10, 10));
    // The gold button on top of the close button.
    Start("[Inventory]\r\nWeapTab_Id=1\r\nBtn_Money_Offset=338,417,338,417,418,477,418,477\r\n");
    View(false, false, Amazon800);
    // WeapTab_Id=1 starts the page on the second weapon set, so the tab and the moved weapon
    // background appear without a click.
    WeaponSlots(Amazon800);
    Draw();
    // 400x300 expansion pieces: piece 2 (cols 400.., rows 193..492) covers piece 0 (rows
    // 17..316); tab 0 lies on piece 2, the weapon background on the tab, the buttons on top.
    uint32_t tab = Color("invchar6Tab.dc6", 0);
    uint32_t weapon = Color("inv_weapons.dc6", 0);
    // Row 100 is above piece 2, so piece 0 shows there; row 300 lies in both pieces, and piece 2,
    // painted later, wins.
    EXPECT_EQ(At(500, 100), Color("invchar6.dc6", 4));
    EXPECT_EQ(At(500, 300), Color("invchar6.dc6", 6));
    // Tab 0 at (650-5, 212+5) origin 2: cols 645..684, rows 177..216.
    EXPECT_EQ(At(646, 214), tab);
    // Second set: weapon background at (650+4, 212-1-4): cols 654..673, rows 187..206.
    EXPECT_EQ(At(660, 200), weapon);
    EXPECT_EQ(At(420, 470), Color("goldcoinbtn.dc6", 0));
    // Both buttons are 10x10 at the same point, so gold hides every pixel of the close picture,
    // frame 10.
    EXPECT_EQ(Extent(Color("buysellbtn.dc6", 10)), PixelBox{});
}

TEST_F(InventoryPageTest, TabBandsSpanTheStripAboveEachWeaponSlot) {
    InventorySprites();
    Start();
    View(false, false, Amazon800);
    WeaponSlots(Amazon800);
    Draw();
    struct Case {
        int X, Y;
        bool Switches;
    };
    // The lArm band is columns 650..705 and rows 75..99, so row 100, row 74, column 649 and column
    // 706 all miss; the rArm band spans columns 420..475 the same way. Each hit flips
    // SecondWeaponSet.
    const Case cases[] = {
        {650, 100, false}, {650, 99, true},  {650, 75, true}, {650, 74, false}, {705, 80, true},
        {706, 80, false},  {649, 80, false}, {420, 99, true}, {475, 75, true},  {476, 75, false},
    };
    for (const Case& c : cases) {
        bool before = Page().SecondWeaponSet;
        Main->ClickPreview(c.X, c.Y);
        EXPECT_EQ(Page().SecondWeaponSet != before, c.Switches) << c.X << "," << c.Y;
    }
}

TEST_F(InventoryPageTest, SecondWeaponSetShowsTabsAndMovesWeaponBackgrounds) {
    InventorySprites();
    Start();
    View(false, false, Amazon800);
    WeaponSlots(Amazon800);
    Draw();
    uint32_t weapon = Color("inv_weapons.dc6", 0);
    EXPECT_EQ(Extent(Color("invchar6Tab.dc6", 0)), PixelBox{});
    EXPECT_EQ(At(650, 207), weapon); // (650, 212 - 1) origin 2: rows 207..210
    Main->ClickPreview(660, 90);
    Draw();
    // Tabs sit at each slot's bottom-left corner moved by (-5,+5): lArm (650,212) gives the point
    // (645,217) and rows 213..216, and rArm gives column 415.
    EXPECT_EQ(Extent(Color("invchar6Tab.dc6", 0)), (PixelBox{645, 213, 648, 216}));
    EXPECT_EQ(Extent(Color("invchar6Tab.dc6", 1)), (PixelBox{415, 213, 418, 216}));
    EXPECT_EQ(At(654, 203), weapon); // moved by (4, -4)
    EXPECT_NE(At(650, 210), weapon);
    // A click in the other slot's band flips the set back.
    Main->ClickPreview(430, 90);
    Draw();
    EXPECT_EQ(Extent(Color("invchar6Tab.dc6", 0)), PixelBox{});
    EXPECT_EQ(At(650, 210), weapon);
}

TEST_F(InventoryPageTest, ClassicGameIgnoresBandsAndDrawsNoTabs) {
    InventorySprites();
    Start("[Inventory]\r\nWeapTab_Id=1\r\n");
    View(false, true, Amazon800);
    WeaponSlots(Amazon800);
    Draw();
    EXPECT_EQ(Extent(Color("invchar6Tab.dc6", 0)), PixelBox{});
    EXPECT_EQ(At(650, 210), Color("inv_weapons.dc6", 0)); // no weapon-set offset
    // Classic ignores the bands; SecondWeaponSet is true only because WeapTab_Id=1 started it that
    // way.
    Main->ClickPreview(660, 90);
    EXPECT_TRUE(Page().SecondWeaponSet);
}

TEST_F(InventoryPageTest, HidingOptions) {
    InventorySprites();
    Start();
    View(false, false, Amazon800);
    WeaponSlots(Amazon800);
    uint32_t weapon = Color("inv_weapons.dc6", 0);

    Main->SetHideTabs(true);
    Draw();
    Main->ClickPreview(660, 90); // still switches the set
    Draw();
    EXPECT_TRUE(Page().SecondWeaponSet);
    EXPECT_EQ(Extent(Color("invchar6Tab.dc6", 0)), PixelBox{});
    // Hiding the tabs still moves the weapon background by (4,-4).
    EXPECT_EQ(At(654, 203), weapon);

    Main->SetHideItemBackgrounds(true);
    Draw();
    EXPECT_EQ(Extent(weapon), PixelBox{});
    Main->ClickPreview(660, 90); // both hidden: the band does nothing
    EXPECT_TRUE(Page().SecondWeaponSet);

    Main->SetHideItemBackgrounds(false);
    Main->SetHideTabs(false);
    Main->SetHideButtons(true);
    Draw();
    EXPECT_EQ(Extent(Color("buysellbtn.dc6", 10)), PixelBox{});
    EXPECT_EQ(Extent(Color("goldcoinbtn.dc6", 0)), PixelBox{});
    // SecondWeaponSet was already true, so it staying true shows the band click is ignored while
    // buttons are hidden; the close click is ignored too.
    Main->ClickPreview(660, 90);
    Main->ClickPreview(420, 450);
    EXPECT_TRUE(Page().SecondWeaponSet);
    EXPECT_FALSE(Page().ClosePressed);
}

TEST_F(InventoryPageTest, ButtonsToggleBetweenUpAndPressedPictures) {
    InventorySprites();
    Start();
    View(false, false, Amazon800);
    Draw();
    // In 800x600 the close up picture is frame 10, drawn with origin 2 at (418,477).
    EXPECT_EQ(Extent(Color("buysellbtn.dc6", 10)), (PixelBox{418, 473, 421, 476}));
    Main->ClickPreview(418, 445); // close area at 800x600
    Main->ClickPreview(484, 452); // gold area
    EXPECT_TRUE(Page().ClosePressed);
    EXPECT_TRUE(Page().GoldPressed);
    Draw();
    EXPECT_EQ(Extent(Color("buysellbtn.dc6", 10)), PixelBox{});
    // Pressed pictures use the next frame: 11 for close and 1 for gold.
    EXPECT_EQ(Extent(Color("buysellbtn.dc6", 11)), (PixelBox{418, 473, 421, 476}));
    EXPECT_EQ(Extent(Color("goldcoinbtn.dc6", 1)), (PixelBox{484, 466, 487, 469}));
    // The 640x480 areas apply in 640 modes only.
    View(true, false, Amazon640);
    // ClosePressed is still true from before; the 800x600 area no longer reacts here, and only the
    // 640x480 close area turns it off.
    Main->ClickPreview(418, 445);
    EXPECT_TRUE(Page().ClosePressed);
    Main->ClickPreview(338, 385);
    EXPECT_FALSE(Page().ClosePressed);
}

TEST_F(InventoryPageTest, BandHeightIsClamped) {
    struct Case {
        const char* Text;
        int Height;
    };
    // Out-of-range heights are pulled to the nearest bound: 100 and 60 give 50, 0 gives 5, and 12
    // is kept.
    for (Case c : {Case{"100", 50}, Case{"60", 50}, Case{"0", 5}, Case{"12", 12}}) {
        InventorySprites();
        Start(std::string("[Inventory]\r\nWeapTab_Hight=") + c.Text + "\r\n");
        EXPECT_EQ(Page().TabBandHeight, c.Height) << c.Text;
    }
}

TEST_F(InventoryPageTest, ReloadResetsWeaponSetButKeepsPressedButtons) {
    InventorySprites();
    Start();
    View(false, false, Amazon800);
    WeaponSlots(Amazon800);
    Draw();
    Main->ClickPreview(660, 90);
    Main->ClickPreview(418, 445);
    // Rereading the layouts clears the weapon set, while the pressed close button survives.
    Main->LoadLayouts();
    EXPECT_FALSE(Page().SecondWeaponSet);
    EXPECT_TRUE(Page().ClosePressed);
}

} // namespace
