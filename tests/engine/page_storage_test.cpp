/*
 * Tests the preview's storage pages: stash, big bank, transmogrify, guild vault, trophy case and
 * hireling. Each test registers sprites with known frame counts, starts the fixture, and picks a
 * row with View(lowRes, classic, row). It then draws with the panel layer on and checks where a
 * frame's colour lands, using Extent for its bounding box or At for one pixel. Clicks go through
 * ClickPreview, and the pressed flags are read straight off the page objects fetched by Page<T>.
 */
#include "engine/preview/page_hireling.h"
#include "engine/preview/page_stash.h"
#include "engine/preview/page_transmogrify.h"
#include "engine/preview/page_trophy.h"
#include "engine/preview/page_vault.h"

#include "preview_fixture.h"
#include "row_numbers.h"

namespace {

class StoragePages : public PreviewFixture {
protected:
    // The static_cast is unchecked, so T must be the page class that belongs to the given PageId.
    template <class T> T& Page(PageId id) { return *static_cast<T*>(Main->Page(id)); }

    // Every panel sprite gets 4 frames, and each button sprite gets at least as many frames as the
    // highest index the tests ask for: frame 11 of buysellbtn, frame 1 of goldcoinbtn and
    // miniconvert. Only then is the fixture started with extraIni.
    void Start(const std::string& extraIni = "") {
        for (const char* panel : {"bank.dc6", "TradeStash.dc6", "supertransmogrifier.dc6",
                                  "guildvault.dc6", "trophycase.dc6", "NpcInv.dc6"})
            Sprite(panel, Frames(4));
        Sprite("buysellbtn.dc6", Frames(12));
        Sprite("goldcoinbtn.dc6", Frames(2));
        Sprite("miniconvert.dc6", Frames(2));
        Sprite("inv_weapons.dc6", Frames(1));
        Sprite("inv_helm_glove.dc6", Frames(2));
        Sprite("inv_armor.dc6", Frames(1));
        PreviewFixture::Start(extraIni);
    }

    // The panel layer is switched on before every drawing, so each Draw shows the panel art.
    void Draw() {
        Main->SetPanelLayer(true);
        Main->DrawPreview();
    }

    // Up is frame 10 and pressed is frame 11. Each frame has a colour of its own, so Extent of
    // that colour finds only that one picture.
    uint32_t Cancel(bool pressed) const { return Color("buysellbtn.dc6", pressed ? 11 : 10); }
    uint32_t Gold(bool pressed) const { return Color("goldcoinbtn.dc6", pressed ? 1 : 0); }
};

TEST_F(StoragePages, StashArtAndClickAreasFollowTheGameVersion) {
    Start();
    View(true, true, Bank640);
    Draw();
    // An empty PixelBox means the colour is painted nowhere, so at this row only the classic bank
    // art is drawn.
    EXPECT_EQ(Extent(Color("bank.dc6", 0)), (PixelBox{0, 253, 3, 256}));
    EXPECT_EQ(Extent(Color("TradeStash.dc6", 0)), PixelBox{});
    EXPECT_EQ(Extent(Gold(false)), (PixelBox{75, 233, 78, 236}));
    // 94,236 is the bottom-right pixel of that half-open area, so the click tests its right and
    // bottom edges.
    Main->ClickPreview(94, 236); // classic area: 75 <= x < 95, 219 <= y < 237
    EXPECT_TRUE(Page<StashPage>(PageId::Stash).GoldPressed);

    View(true, false, Bank640);
    // The same point lies outside the expansion's gold area, so the pressed flag set by the
    // earlier click stays on.
    Main->ClickPreview(94, 236); // outside the expansion area
    EXPECT_TRUE(Page<StashPage>(PageId::Stash).GoldPressed);
    // 75,23 is the area's top-left pixel. This second hit toggles the flag back off.
    Main->ClickPreview(75, 23); // expansion area: 75 <= x < 95, 23 <= y < 41
    EXPECT_FALSE(Page<StashPage>(PageId::Stash).GoldPressed);
    Draw();
    EXPECT_EQ(Extent(Color("TradeStash.dc6", 0)), (PixelBox{0, 253, 3, 256}));
    EXPECT_EQ(Extent(Color("bank.dc6", 0)), PixelBox{});
    // The gold button moves with the art: y 233 in classic becomes 37 in the expansion, while x
    // stays at 75.
    EXPECT_EQ(Extent(Gold(false)), (PixelBox{75, 37, 78, 40}));
    EXPECT_EQ(Extent(Cancel(false)), (PixelBox{272, 413, 275, 416}));
}

// The big bank row paints frame 1 of the same art at the same box as the bank row at 800, in both
// classic and expansion. At 640 the test only checks that frame 1 is painted.
TEST_F(StoragePages, BigBankDrawsLikeTheBank) {
    Start();
    for (bool classic : {true, false}) {
        for (int row : {Bank800, BigBank800}) {
            View(false, classic, row);
            Draw();
            EXPECT_EQ(Extent(Color(classic ? "bank.dc6" : "TradeStash.dc6", 1)),
                      (PixelBox{336, 313, 339, 316}))
                << row;
        }
        View(true, classic, BigBank640);
        Draw();
        EXPECT_NE(Extent(Color(classic ? "bank.dc6" : "TradeStash.dc6", 1)), PixelBox{});
    }
}

// The first drawing shows miniconvert up (frame 0). The click at 224,321 swaps in frame 1 at the
// same box and leaves the cancel button up.
TEST_F(StoragePages, TransmogrifyPaintsBothButtonsAndTogglesEach) {
    Start();
    View(false, false, Transmogrify800);
    Draw();
    EXPECT_EQ(Extent(Color("supertransmogrifier.dc6", 2)), (PixelBox{80, 489, 83, 492}));
    EXPECT_EQ(Extent(Color("miniconvert.dc6", 0)), (PixelBox{224, 349, 227, 352}));
    EXPECT_EQ(Extent(Cancel(false)), (PixelBox{355, 472, 358, 475}));
    Main->ClickPreview(224, 321);
    Draw();
    EXPECT_EQ(Extent(Color("miniconvert.dc6", 0)), PixelBox{});
    EXPECT_EQ(Extent(Color("miniconvert.dc6", 1)), (PixelBox{224, 349, 227, 352}));
    EXPECT_EQ(Extent(Cancel(false)), (PixelBox{355, 472, 358, 475}));
}

// For each case, the first click on X,Y presses cancel and the second releases it. Both states are
// drawn at the same Button box.
TEST_F(StoragePages, VaultAndTrophyCancelReturnsUpOnTheSecondClick) {
    Start();
    struct Case {
        bool LowRes;
        int Row;
        const char* Art;
        int X, Y;
        PixelBox Button;
    };
    const Case cases[] = {
        {false, Vault800, "guildvault.dc6", 352, 446, {352, 474, 355, 477}},
        {true, Trophy640, "trophycase.dc6", 303, 417, {272, 414, 275, 417}},
    };
    for (const Case& c : cases) {
        View(c.LowRes, true, c.Row);
        Main->ClickPreview(c.X, c.Y);
        Draw();
        EXPECT_NE(Extent(Color(c.Art, 0)), PixelBox{}) << c.Art;
        EXPECT_EQ(Extent(Cancel(true)), c.Button) << c.Art;
        Main->ClickPreview(c.X, c.Y);
        Draw();
        EXPECT_EQ(Extent(Cancel(false)), c.Button) << c.Art;
        EXPECT_EQ(Extent(Cancel(true)), PixelBox{}) << c.Art;
    }
}

// With buttons hidden, no button frame is painted on any of these rows, and the clicks at the end
// of each pass leave every page's pressed flag false.
TEST_F(StoragePages, HiddenButtonsOnEveryStoragePage) {
    Start();
    Main->SetHideButtons(true);
    for (int row : {Bank800, Transmogrify800, Vault800, Trophy640 + 16, Hireling800}) {
        View(false, true, row);
        Draw();
        EXPECT_EQ(Extent(Cancel(false)), PixelBox{}) << row;
        EXPECT_EQ(Extent(Cancel(true)), PixelBox{}) << row;
        EXPECT_EQ(Extent(Gold(false)), PixelBox{}) << row;
        EXPECT_EQ(Extent(Color("miniconvert.dc6", 0)), PixelBox{}) << row;
        Main->ClickPreview(352, 446); // cancel or close area of most of them
        Main->ClickPreview(355, 444);
    }
    EXPECT_FALSE(Page<VaultPage>(PageId::Vault).CancelPressed);
    EXPECT_FALSE(Page<TrophyPage>(PageId::Trophy).CancelPressed);
    EXPECT_FALSE(Page<HirelingPage>(PageId::Hiraling).ClosePressed);
    EXPECT_FALSE(Page<TransmogrifyPage>(PageId::Transmogrif).CancelPressed);
    EXPECT_FALSE(Page<StashPage>(PageId::Stash).CancelPressed);
}

// Slot pictures are placed from the row's parts set with SetPart: weapons at the arm slots, the
// helm (frame 1 of inv_helm_glove) at the head, the armour at the torso.
TEST_F(StoragePages, HirelingSlotPicturesFollowTheRowsSlots) {
    Start();
    View(false, false, Hireling800);
    SetPart(Hireling800, PartKind::rArm, 100, 100, 156, 212);
    SetPart(Hireling800, PartKind::lArm, 250, 100, 306, 212);
    SetPart(Hireling800, PartKind::head, 180, 60, 236, 116);
    SetPart(Hireling800, PartKind::torso, 180, 150, 236, 234);
    Draw();
    uint32_t weapon = Color("inv_weapons.dc6", 0);
    EXPECT_EQ(At(100, 207), weapon); // (100, 212 - 1), origin 2: rows 207..210
    // The left arm's picture sits in the same place relative to its own slot (left 250, bottom
    // 212) as the right arm's does to its slot.
    EXPECT_EQ(At(253, 210), weapon);
    EXPECT_EQ(Extent(Color("inv_helm_glove.dc6", 1)), (PixelBox{180, 112, 183, 115}));
    // Frame 0 of inv_helm_glove is drawn nowhere on this row.
    EXPECT_EQ(Extent(Color("inv_helm_glove.dc6", 0)), PixelBox{});
    EXPECT_EQ(Extent(Color("inv_armor.dc6", 0)), (PixelBox{182, 229, 185, 232}));
    // A moved slot takes its picture along at the next drawing.
    SetPart(Hireling800, PartKind::head, 400, 60, 456, 300);
    Draw();
    // The helm box follows the head slot's new left edge of 400 and its new bottom of 300.
    EXPECT_EQ(Extent(Color("inv_helm_glove.dc6", 1)), (PixelBox{400, 296, 403, 299}));
}

// Hiding item backgrounds removes the slot pictures but keeps all four NpcInv frames and the close
// button. A click in the close area still sets ClosePressed.
TEST_F(StoragePages, HirelingWithHiddenItemBackgroundsShowsPanelAndCloseOnly) {
    Start();
    View(true, true, Hireling640);
    Main->SetHideItemBackgrounds(true);
    Draw();
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_NE(Extent(Color("NpcInv.dc6", frame)), PixelBox{}) << frame;
    EXPECT_EQ(Extent(Cancel(false)), (PixelBox{272, 414, 275, 417}));
    EXPECT_EQ(Extent(Color("inv_weapons.dc6", 0)), PixelBox{});
    EXPECT_EQ(Extent(Color("inv_helm_glove.dc6", 1)), PixelBox{});
    EXPECT_EQ(Extent(Color("inv_armor.dc6", 0)), PixelBox{});
    Main->ClickPreview(272, 386);
    EXPECT_TRUE(Page<HirelingPage>(PageId::Hiraling).ClosePressed);
}

// The vault's pressed cancel survives a switch to another row and a LoadLayouts, and is drawn
// pressed when the vault row is shown again.
TEST_F(StoragePages, PressedButtonsSurviveARowChangeAndAReload) {
    Start();
    View(false, false, Vault800);
    Main->ClickPreview(352, 446);
    View(true, true, Bank640);
    Main->LoadLayouts();
    View(false, false, Vault800);
    Draw();
    EXPECT_EQ(Extent(Cancel(true)), (PixelBox{352, 474, 355, 477}));
}

} // namespace
