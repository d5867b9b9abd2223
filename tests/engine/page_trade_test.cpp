/*
 * Tests the trade page's up, down and cancel buttons. Up and down both draw buysellbtn frame 16,
 * or frame 17 when pressed, at two different places; cancel uses frames 10 and 11. The tests cover
 * placement at 800 and 640, each button toggling only inside its own area, the pressed state
 * shared between the two trade rows, and hidden buttons neither drawing nor responding to clicks.
 */
#include "engine/preview/page_trade.h"

#include "preview_fixture.h"

namespace {

// These are the row indices that View takes for the trade pages.
constexpr int TradePage1_640 = 6;
constexpr int TradePage2_640 = 7;
constexpr int TradePage1_800 = 22;

class TradePageTest : public PreviewFixture {
protected:
    TradePage& Page() { return *static_cast<TradePage*>(Main->Page(PageId::Trade)); }

    void Start(const std::string& extraIni = "") {
        Sprite("trade.dc6", Frames(4));
        Sprite("buysellbtn.dc6", Frames(20));
        PreviewFixture::Start(extraIni);
    }

    void Draw() {
        Main->SetPanelLayer(true);
        Main->DrawPreview();
    }

    // Frames 16 and 17 are the up/down pictures and frames 10 and 11 are cancel. Each frame's
    // colour is distinct.
    uint32_t Button(int frame) const { return Color("buysellbtn.dc6", frame); }
};

TEST_F(TradePageTest, UpAndDownShareTheirPicturesAtDifferentPlaces) {
    Start();
    View(false, false, TradePage1_800);
    Draw();
    EXPECT_EQ(Extent(Color("trade.dc6", 3)), (PixelBox{336, 489, 339, 492}));
    // A single pixel is checked here instead of Extent, because up and down share frame 16 and one
    // Extent would span both buttons.
    EXPECT_EQ(At(355, 258), Button(16)); // up at (355, 262)
    EXPECT_EQ(At(303, 474), Button(16)); // down at (303, 478)
    EXPECT_EQ(Extent(Button(10)), (PixelBox{355, 474, 358, 477}));
    View(true, true, TradePage1_640);
    Draw();
    EXPECT_EQ(At(275, 198), Button(16));
    EXPECT_EQ(At(223, 414), Button(16));
    EXPECT_EQ(Extent(Button(10)), (PixelBox{275, 414, 278, 417}));
}

TEST_F(TradePageTest, EachButtonTogglesOnItsOwnArea) {
    Start();
    View(false, false, TradePage1_800);
    Main->ClickPreview(355, 230); // up
    Draw();
    EXPECT_TRUE(Page().UpPressed);
    EXPECT_FALSE(Page().DownPressed);
    EXPECT_EQ(At(355, 258), Button(17));
    EXPECT_EQ(At(303, 474), Button(16));
    // This click presses down. The cancel click after it presses cancel, and the second click on
    // up releases up.
    Main->ClickPreview(334, 477); // down, bottom-right pixel of its area
    Main->ClickPreview(386, 446); // cancel
    Main->ClickPreview(355, 230); // up again: back to its up picture
    Draw();
    EXPECT_FALSE(Page().UpPressed);
    EXPECT_TRUE(Page().DownPressed);
    EXPECT_TRUE(Page().CancelPressed);
    EXPECT_EQ(At(355, 258), Button(16));
    EXPECT_EQ(At(303, 474), Button(17));
    EXPECT_EQ(Extent(Button(11)), (PixelBox{355, 474, 358, 477}));
}

TEST_F(TradePageTest, BothTradeRowsShareTheButtonStates) {
    Start();
    View(true, false, TradePage1_640);
    // 275,386 presses cancel on the first trade row. The second row then draws that cancel pressed
    // (frame 11) because the two rows share button state.
    Main->ClickPreview(275, 386);
    View(true, false, TradePage2_640);
    Draw();
    EXPECT_EQ(Extent(Button(11)), (PixelBox{275, 414, 278, 417}));
}

TEST_F(TradePageTest, HiddenButtonsAreNotPaintedAndIgnoreClicks) {
    Start();
    View(false, false, TradePage1_800);
    Main->SetHideButtons(true);
    Draw();
    EXPECT_EQ(Extent(Button(16)), PixelBox{});
    EXPECT_EQ(Extent(Button(10)), PixelBox{});
    EXPECT_NE(Extent(Color("trade.dc6", 0)), PixelBox{});
    // The click falls in the up area used above, but with buttons hidden it does not press up.
    Main->ClickPreview(355, 230);
    EXPECT_FALSE(Page().UpPressed);
}

} // namespace
