/*
 * Tests the merchant page, held as a MonsterPage, in the preview. Each test registers panel
 * pieces, eight tab frames and twenty button frames, loads the shipped layout plus any [Buysell]
 * override, and picks resolution, game kind and row with View. Draws are checked by each frame's
 * colour box, and clicks by the page's SelectedTab and Pressed flags. Click areas differ between
 * 640x480 and 800x600, and where tab areas overlap the highest tab wins.
 */
#include "engine/preview/page_monster.h"

#include "preview_fixture.h"
#include "row_numbers.h"

namespace {

class MerchantPageTest : public PreviewFixture {
protected:
    MonsterPage& Page() { return *static_cast<MonsterPage*>(Main->Page(PageId::Monster)); }

    // Panel and button sizes can be raised so that overlapping pictures are large enough for the
    // paint-order test; tabs stay 4x4.
    void Sprites(int panelSize = 4, int buttonSize = 4) {
        Sprite("buysell.dc6", Frames(4, panelSize, panelSize));
        Sprite("buyselltabs.dc6", Frames(8));
        Sprite("buysellbtn.dc6", Frames(20, buttonSize, buttonSize));
    }

    void Draw() {
        Main->SetPanelLayer(true);
        Main->DrawPreview();
    }

    uint32_t Tab(int frame) const { return Color("buyselltabs.dc6", frame); }
    uint32_t Button(int frame) const { return Color("buysellbtn.dc6", frame); }
};

TEST_F(MerchantPageTest, EachLayoutModeUsesItsOwnPoints) {
    Sprites();
    Start();
    struct Case {
        bool LowRes, Classic;
        int Row;
        PixelBox Piece0, Buy, Tab0;
    };
    // Shipped values, origin 2: the point names the line below the bottom-left pixel.
    const PixelBox piece640{0, 253, 3, 256}, buy640{115, 414, 118, 417}, tab640{0, 28, 3, 31};
    // The 800x600 points are the 640 ones shifted by (80,60); for example, piece 0 moves from
    // (0,257) to (80,317).
    const PixelBox piece800{80, 313, 83, 316}, buy800{195, 474, 198, 477}, tab800{80, 88, 83, 91};
    const Case cases[] = {
        {true, true, Merchant640, piece640, buy640, tab640},
        {true, false, Merchant640, piece640, buy640, tab640},
        {false, true, Merchant800, piece800, buy800, tab800},
        {false, false, Merchant800, piece800, buy800, tab800},
    };
    for (const Case& c : cases) {
        View(c.LowRes, c.Classic, c.Row);
        Draw();
        EXPECT_EQ(Extent(Color("buysell.dc6", 0)), c.Piece0) << c.LowRes << c.Classic;
        EXPECT_EQ(Extent(Button(2)), c.Buy) << c.LowRes << c.Classic;
        EXPECT_EQ(Extent(Tab(0)), c.Tab0) << c.LowRes << c.Classic;
    }
}

TEST_F(MerchantPageTest, SelectedTabUsesItsOwnFrameAndTheOthersTheLaterFrames) {
    Sprites();
    Start("[Buysell]\r\nTabSelected=2\r\n");
    View(true, false, Merchant640);
    Draw();
    // The selected tab 2 uses frame 2, while the others take frame 4 plus their index (4, 5, 7),
    // placed 80 pixels apart.
    EXPECT_EQ(Extent(Tab(4)), (PixelBox{0, 28, 3, 31}));
    EXPECT_EQ(Extent(Tab(5)), (PixelBox{80, 28, 83, 31}));
    EXPECT_EQ(Extent(Tab(2)), (PixelBox{160, 28, 163, 31}));
    EXPECT_EQ(Extent(Tab(7)), (PixelBox{240, 28, 243, 31}));
    for (int frame : {0, 1, 3, 6})
        EXPECT_EQ(Extent(Tab(frame)), PixelBox{}) << frame;
}

TEST_F(MerchantPageTest, TabSpritesTakeTheirOwnOriginCodesAndTheFirstFourPlaces) {
    Sprites();
    // Tab sprite k takes code k of the list; TabPos_4 .. TabPos_7 never take effect; a
    // button uses the first code of its list for both pictures.
    Start("[Buysell]\r\nTabsOrigin=0,0,0,0,2,2,2,2\r\nTabPos_5=9,9,9,9,9,9,9,9\r\n"
          "Btn_Buy_Origin=0,2\r\n");
    View(false, false, Merchant800);
    Draw();
    // Tab sprite 0 with code 0 hangs below its point (rows 92..95 instead of 88..91); sprite 5,
    // the unselected tab 1, keeps code 2 and its shipped place, so TabPos_5 has no effect.
    EXPECT_EQ(Extent(Tab(0)), (PixelBox{80, 92, 83, 95}));
    EXPECT_EQ(Extent(Tab(5)), (PixelBox{160, 88, 163, 91}));
    // The buy button takes code 0 from its list and hangs below its point; after the press, frame
    // 3 keeps that same code rather than taking the second entry.
    EXPECT_EQ(Extent(Button(2)), (PixelBox{195, 478, 198, 481}));
    Main->ClickPreview(195, 446);
    Draw();
    EXPECT_EQ(Extent(Button(3)), (PixelBox{195, 478, 198, 481}));
}

TEST_F(MerchantPageTest, StartTabIsClamped) {
    struct Case {
        const char* Text;
        int Tab;
    };
    // Values above 3 give 3, and values below 0 or text that is not a number give 0.
    for (Case c : {Case{"9", 3}, Case{"-1", 0}, Case{"1", 1}, Case{"x", 0}}) {
        Sprites();
        Start(std::string("[Buysell]\r\nTabSelected=") + c.Text + "\r\n");
        EXPECT_EQ(Page().SelectedTab, c.Tab) << c.Text;
    }
}

TEST_F(MerchantPageTest, PaintOrderIsPanelButtonsTabs) {
    Sprites(300, 10);
    // The buy button and tab 0 both at (200, 200) in 800e.
    Start("[Buysell]\r\nBtn_Buy_Offset=0,0,0,0,0,0,200,200\r\nTabPos_0=0,0,0,0,0,0,200,200\r\n");
    View(false, false, Merchant800);
    Draw();
    // (300,100) lies only in the 300x300 panel piece; (201,198) is in both the 4x4 tab and the
    // 10x10 button, and the tab wins; (208,192) is in the button only, over the panel.
    EXPECT_EQ(At(300, 100), Color("buysell.dc6", 0));
    EXPECT_EQ(At(201, 198), Tab(0));    // the tab on the button
    EXPECT_EQ(At(208, 192), Button(2)); // the button on the panel
}

TEST_F(MerchantPageTest, ButtonClicksToggleTheirOwnPicture) {
    Sprites();
    Start();
    View(false, false, Merchant800);
    struct Case {
        int X, Y, UpFrame;
        bool MonsterPage::*Pressed;
    };
    // Each click lands inside one button's 800x600 area; sell is hit at offset (31,31), the far
    // corner of its 32x32 area.
    const Case cases[] = {
        {195, 446, 2, &MonsterPage::BuyPressed},
        {248 + 31, 446 + 31, 4, &MonsterPage::SellPressed},
        {300, 460, 6, &MonsterPage::RepairPressed},
        {352, 446, 18, &MonsterPage::RepairAllPressed},
    };
    for (const Case& c : cases) {
        Main->ClickPreview(c.X, c.Y);
        EXPECT_TRUE(Page().*c.Pressed) << c.UpFrame;
        Draw();
        // While a button is pressed its up frame vanishes and the next frame shows; the second
        // click reverses this.
        EXPECT_EQ(Extent(Button(c.UpFrame)), PixelBox{}) << c.UpFrame;
        EXPECT_NE(Extent(Button(c.UpFrame + 1)), PixelBox{}) << c.UpFrame;
        Main->ClickPreview(c.X, c.Y);
        Draw();
        EXPECT_FALSE(Page().*c.Pressed) << c.UpFrame;
        EXPECT_NE(Extent(Button(c.UpFrame)), PixelBox{}) << c.UpFrame;
        EXPECT_EQ(Extent(Button(c.UpFrame + 1)), PixelBox{}) << c.UpFrame;
    }
}

TEST_F(MerchantPageTest, ClickAreasFollowTheResolution) {
    Sprites();
    Start();
    View(false, false, Merchant800);
    Main->ClickPreview(115, 386);      // only in the 640x480 buy area
    Main->ClickPreview(195 + 32, 446); // just right of the 800x600 area
    Main->ClickPreview(195, 446 + 32); // just below it
    EXPECT_FALSE(Page().BuyPressed);
    View(true, true, Merchant640);
    Main->ClickPreview(115, 386);
    EXPECT_TRUE(Page().BuyPressed);
}

TEST_F(MerchantPageTest, TabClicksSelectAndOverlapsGoToTheHighestTab) {
    Sprites();
    // TabHit_3 is overridden so that tab 3's area overlaps tab 0's at (90,70).
    Start("[Buysell]\r\nTabHit_3=000,001,80,32,080,061,80,32\r\n");
    View(false, true, Merchant800);
    Main->ClickPreview(170, 70); // tab 1 at 800x600
    EXPECT_EQ(Page().SelectedTab, 1);
    Main->ClickPreview(250, 10); // tab 2's 640x480 area only
    EXPECT_EQ(Page().SelectedTab, 1);
    Main->ClickPreview(90, 70); // tabs 0 and 3 overlap here
    EXPECT_EQ(Page().SelectedTab, 3);
    Draw();
    // Tab 3 is now selected, so it is drawn with its own frame 3 at x = 320.
    EXPECT_EQ(Extent(Tab(3)), (PixelBox{320, 88, 323, 91}));
}

TEST_F(MerchantPageTest, HiddenTabsAreNotPaintedNorClickedWhileButtonsStillWork) {
    Sprites();
    Start();
    View(false, false, Merchant800);
    Main->SetHideTabs(true);
    Draw();
    for (int frame = 0; frame < 8; ++frame)
        EXPECT_EQ(Extent(Tab(frame)), PixelBox{}) << frame;
    Main->ClickPreview(170, 70);
    EXPECT_EQ(Page().SelectedTab, 0);
    Main->ClickPreview(195, 446);
    EXPECT_TRUE(Page().BuyPressed);
}

TEST_F(MerchantPageTest, HiddenButtonsAreNotPaintedAndNoClickActs) {
    Sprites();
    Start();
    View(false, false, Merchant800);
    Main->ClickPreview(250, 70); // select tab 2 first
    Main->SetHideButtons(true);
    Draw();
    for (int frame : {2, 3, 4, 5, 6, 7, 18, 19})
        EXPECT_EQ(Extent(Button(frame)), PixelBox{}) << frame;
    // ClickPreview reports false for both clicks: with buttons hidden, neither a button nor a tab
    // acts, though the tabs are still painted.
    EXPECT_FALSE(Main->ClickPreview(195, 446));
    EXPECT_FALSE(Main->ClickPreview(90, 70));
    EXPECT_FALSE(Page().BuyPressed);
    EXPECT_EQ(Page().SelectedTab, 2);
    EXPECT_EQ(Extent(Tab(2)), (PixelBox{240, 88, 243, 91})); // tabs still painted
}

TEST_F(MerchantPageTest, ReloadResetsTheTabButKeepsPressedButtons) {
    Sprites();
    Start();
    View(false, false, Merchant800);
    Main->ClickPreview(250, 70);
    Main->ClickPreview(195, 446);
    // SelectedTab returns to 0, while BuyPressed survives the reload.
    Main->LoadLayouts();
    EXPECT_EQ(Page().SelectedTab, 0);
    EXPECT_TRUE(Page().BuyPressed);
}

} // namespace
