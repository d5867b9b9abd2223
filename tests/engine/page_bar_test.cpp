/*
 * Drives the bar page of the preview through PreviewFixture. Each test registers sprites with
 * known frame counts, starts the main window with optional extra layout text, selects a row,
 * resolution, look and border mode, draws, and checks where each frame's colour lands. Clicks go
 * through ClickPreview and change page states such as the run button, belt and level buttons,
 * which later draws show. Reload tests show that disk files and settings are read afresh while
 * click and orb states stay.
 */
#include "engine/preview/page_bar.h"

#include "preview_fixture.h"
#include "row_numbers.h"

#include <filesystem>

namespace {

class BarPageTest : public PreviewFixture {
protected:
    // Casts without a check, so PageId::Bar must map to a BarPage.
    BarPage& Page() { return *static_cast<BarPage*>(Main->Page(PageId::Bar)); }

    // Every bar sprite is registered before the fixture starts, so the first load finds them all.
    // orbHeight is the pixel height of hlthmana.dc6 frames: 80 gives rows 508..587 in the
    // orb-level test.
    void Start(const std::string& extraIni = "", int orbHeight = 4) {
        Sprite("ctrlpnl7.dc6", Frames(5));
        Sprite("800ctrlpnl7.dc6", Frames(6));
        Sprite("hlthmana.dc6", Frames(4, 4, orbHeight));
        Sprite("overlap.dc6", Frames(2));
        Sprite("runbutton.dc6", Frames(4));
        Sprite("Skillicon.dc6", Frames(6));
        Sprite("level.dc6", Frames(3));
        Sprite("levelsocket.dc6", Frames(1));
        Sprite("ctrlpnl_popbelt.dc6", Frames(1));
        PreviewFixture::Start(extraIni);
    }

    // Selects the row as the main window does, so the bar knows the panel's side.
    void Select(bool lowRes, bool classic, int row,
                BorderChoice borderKind = BorderChoice::BesidePanel) {
        Main->SelectRow(row);
        View(lowRes, classic, row);
        Main->SetBorderMode(borderKind);
    }

    void Draw() {
        // The bar layer is switched on before every draw; clicks reach the bar even while it is
        // off.
        Main->SetBarLayer(true);
        Main->DrawPreview();
    }

    // True when any pixel has the colour given to that frame, since an empty PixelBox means no
    // pixel matched.
    bool Painted(const std::string& file, int frame) const {
        return Extent(Color(file, frame)) != PixelBox{};
    }
    uint32_t Belt() const { return Color("ctrlpnl_popbelt.dc6", 0); }
    uint32_t Level(int frame) const { return Color("level.dc6", frame); }
    uint32_t Socket() const { return Color("levelsocket.dc6", 0); }
};

// ctrlpnl7 pieces appear only at low resolution and 800ctrlpnl7 pieces only at 800x600, whichever
// value Classic takes.
TEST_F(BarPageTest, BarArtFollowsTheResolutionOnly) {
    Start();
    struct Case {
        bool LowRes, Classic;
        int Row;
    };
    for (Case c : {Case{true, true, Amazon640}, Case{true, false, Amazon640},
                   Case{false, true, Amazon800}, Case{false, false, Amazon800}}) {
        Select(c.LowRes, c.Classic, c.Row);
        Draw();
        for (int piece = 0; piece < 5; ++piece)
            EXPECT_EQ(Painted("ctrlpnl7.dc6", piece), c.LowRes) << piece;
        for (int piece = 0; piece < 6; ++piece)
            EXPECT_EQ(Painted("800ctrlpnl7.dc6", piece), !c.LowRes) << piece;
    }
    // The bottom line of the 800x600 pieces (y 600) lies below the surface.
    EXPECT_EQ(Extent(Color("800ctrlpnl7.dc6", 5)), (PixelBox{683, 597, 686, 599}));
    Select(true, false, Amazon640);
    Draw();
    EXPECT_EQ(Extent(Color("ctrlpnl7.dc6", 4)), (PixelBox{523, 477, 526, 480}));
}

// One load takes the disk as unchanged; the next one reads it again.
TEST_F(BarPageTest, EachLoadReadsTheFilesAndSettingsAsTheyAreThen) {
    // The first load lists gfx/level.dc6 among files read from disk. After the file is removed and
    // Options.ini rewritten, LoadLayouts drops it, keeps the other files and picks up the new
    // section.
    Start();
    const std::string level = Home.Path("gfx/level.dc6");
    EXPECT_TRUE(Main->Origins().FromFiles.contains(level));
    std::filesystem::remove(level);
    Home.Write("Options.ini", "[Settings]\r\nWorking_DIR=gfx\\\r\n[Added]\r\nKey=1\r\n");
    Main->LoadLayouts();
    EXPECT_FALSE(Main->Origins().FromFiles.contains(level));
    EXPECT_TRUE(Main->Origins().FromFiles.contains(Home.Path("gfx/runbutton.dc6")));
    EXPECT_EQ(Main->ReadSettingString("Added", "Key", ""), "1");
    // Between loads every read sees the file as it is.
    ASSERT_TRUE(WriteIniFile(Home.Path("Options.ini"), {{"Added", "Key", "22"}}));
    EXPECT_EQ(Main->ReadSettingString("Added", "Key", ""), "22");
}

// SetOrbState's first flag swaps the left orb from frame 0 to frame 2 and the second swaps the
// right orb from frame 1 to frame 3, both in the same place. The overlap frames stay over both
// orbs.
TEST_F(BarPageTest, OrbStatesChooseTheOrbPictures) {
    Start();
    Select(false, false, Amazon800);
    Draw();
    EXPECT_EQ(Extent(Color("hlthmana.dc6", 0)), (PixelBox{29, 584, 32, 587}));
    EXPECT_EQ(Extent(Color("hlthmana.dc6", 1)), (PixelBox{689, 584, 692, 587}));
    EXPECT_FALSE(Painted("hlthmana.dc6", 2));
    EXPECT_FALSE(Painted("hlthmana.dc6", 3));
    Main->SetOrbState(true, false, 80);
    Draw();
    EXPECT_EQ(Extent(Color("hlthmana.dc6", 2)), (PixelBox{29, 584, 32, 587}));
    EXPECT_FALSE(Painted("hlthmana.dc6", 0));
    EXPECT_TRUE(Painted("hlthmana.dc6", 1));
    Main->SetOrbState(false, true, 80);
    Draw();
    EXPECT_TRUE(Painted("hlthmana.dc6", 0));
    EXPECT_EQ(Extent(Color("hlthmana.dc6", 3)), (PixelBox{689, 584, 692, 587}));
    EXPECT_FALSE(Painted("hlthmana.dc6", 1));
    EXPECT_EQ(Extent(Color("overlap.dc6", 0)), (PixelBox{28, 592, 31, 595}));
    EXPECT_EQ(Extent(Color("overlap.dc6", 1)), (PixelBox{690, 588, 693, 591}));
}

// The orb frames are 80 rows high here. A level of 40 keeps only the bottom 40 rows, 548..587, and
// 0 hides all four orb frames while the overlaps still draw.
TEST_F(BarPageTest, OrbLevelLimitsTheLinesFromTheBottom) {
    Start("", 80);
    Select(false, false, Amazon800);
    EXPECT_EQ(Main->OrbGap(), 80);
    Draw(); // no limit before the first level: the whole orb, rows 508..587
    EXPECT_EQ(Extent(Color("hlthmana.dc6", 0)), (PixelBox{29, 508, 32, 587}));
    Main->SetOrbState(false, false, 40);
    EXPECT_EQ(Main->OrbGap(), 40);
    Draw();
    EXPECT_EQ(Extent(Color("hlthmana.dc6", 0)), (PixelBox{29, 548, 32, 587}));
    EXPECT_EQ(Extent(Color("hlthmana.dc6", 1)), (PixelBox{689, 548, 692, 587}));
    Main->SetOrbState(true, true, 0);
    Draw();
    for (int orb = 0; orb < 4; ++orb)
        EXPECT_FALSE(Painted("hlthmana.dc6", orb)) << orb;
    EXPECT_TRUE(Painted("overlap.dc6", 0));
    EXPECT_TRUE(Painted("overlap.dc6", 1));
}

// OrbGap starts at the layout's value, SetOrbLevel overrides it, and LoadLayouts puts the layout
// value back.
TEST_F(BarPageTest, OrbGapComesFromTheLayoutAndAReloadResetsIt) {
    Start("[Bar]\r\nOrbGap=60\r\n");
    EXPECT_EQ(Main->OrbGap(), 60);
    Main->SetOrbLevel(12);
    EXPECT_EQ(Main->OrbGap(), 12);
    Main->LoadLayouts();
    EXPECT_EQ(Main->OrbGap(), 60);
}

// Each click on the run area advances the state 0, 1, 2, 3 and back to 0, so five clicks end at 1.
// (271, 590) is one pixel past the area, so that click reports false.
TEST_F(BarPageTest, RunButtonCyclesThroughItsFourPictures) {
    Start();
    Select(false, false, Amazon800);
    Draw();
    EXPECT_EQ(Extent(Color("runbutton.dc6", 0)), (PixelBox{255, 587, 258, 590}));
    const int expected[] = {1, 2, 3, 0, 1};
    for (int state : expected) {
        EXPECT_TRUE(Main->ClickPreview(270, 590)); // bottom-right pixel of the area
        Draw();
        for (int picture = 0; picture < 4; ++picture)
            EXPECT_EQ(Painted("runbutton.dc6", picture), picture == state) << state;
    }
    EXPECT_EQ(Page().RunState, 1);
    EXPECT_FALSE(Main->ClickPreview(271, 590));
}

TEST_F(BarPageTest, EachRunPictureTakesTheOriginCodeAtItsFrameNumber) {
    // The belt rows and the level buttons use the first code of their lists only.
    Start("[Bar]\r\nOriginR=0,1,2,3\r\nOriginB=0,3,3\r\nOriginL_0=1,3\r\n");
    // OriginR gives each run picture its own code. For the 4x4 frame at (255, 591), code 0 draws
    // right and down, 1 left and down, 2 right and up, and 3 left and up.
    Select(false, false, Amazon800);
    // Run button at (255, 591) in 800x600: the named corner per code.
    const PixelBox runBoxes[] = {
        {255, 591, 258, 594}, {251, 591, 254, 594}, {255, 587, 258, 590}, {251, 587, 254, 590}};
    for (int state = 0; state < 4; ++state) {
        Draw();
        EXPECT_EQ(Extent(Color("runbutton.dc6", state)), runBoxes[state]) << state;
        // Advances the run state so the next round draws the next picture.
        Main->ClickPreview(255, 571);
    }
    Main->ClickPreview(421, 561);
    Draw();
    // Bottom belt row at (421, 560) with code 0, the top row at (421, 496).
    EXPECT_EQ(At(421, 560), Belt());
    EXPECT_EQ(At(421, 496), Belt());
    EXPECT_NE(At(421, 559), Belt());
    // Left level button at (206, 593) with code 1.
    EXPECT_EQ(At(202, 593), Level(2));
    EXPECT_NE(At(206, 589), Level(2));
}

// Level(2) is drawn before any click, and one click moves each button to 0; the states then run 1,
// 2 and 0, a cycle of three.
TEST_F(BarPageTest, LevelButtonsCycleFromTheirInitialState) {
    Start();
    Select(false, false, Merchant800);
    const int expected[] = {0, 1, 2, 0};
    for (int state : expected) {
        Main->ClickPreview(206, 563); // left level button
        Main->ClickPreview(592, 592); // right level button
        Main->ClickPreview(728, 407); // help button
        EXPECT_EQ(Page().LeftLevelState, state);
        EXPECT_EQ(Page().RightLevelState, state);
        EXPECT_EQ(Page().HelpState, state);
    }
    Draw();
    EXPECT_EQ(At(206, 589), Level(0));
    EXPECT_EQ(At(728, 433), Level(0));
}

// The bar layer is never switched on, yet clicks at 640x480 still advance the run state and open
// the belt.
TEST_F(BarPageTest, ClicksReachTheBarWhileItsLayerIsHidden) {
    Start();
    Select(true, true, Merchant640);
    Main->ClickPreview(175, 451);
    Main->ClickPreview(341, 441);
    EXPECT_EQ(Page().RunState, 1);
    EXPECT_TRUE(Page().BeltOpen);
}

// BltPages 0 and 1 both show one row and values above 3 show three. The belt starts closed, and a
// click at (421, 561) closes it again.
TEST_F(BarPageTest, BeltShowsItsRowsWhileOpen) {
    struct Case {
        const char* Pages;
        int Rows;
    };
    for (Case c : {Case{"0", 1}, Case{"1", 1}, Case{"2", 2}, Case{"3", 3}, Case{"9", 3}}) {
        Start(std::string("[Bar]\r\nBltPages=") + c.Pages + "\r\n");
        Select(false, true, Amazon800);
        Draw();
        EXPECT_EQ(Extent(Belt()), PixelBox{}) << c.Pages;
        Main->ClickPreview(545, 592); // the belt area's far corner
        Draw();
        // Rows at y 556..559, 524..527 and 492..495, bottom first.
        const int tops[] = {556, 524, 492};
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(At(421, tops[row]) == Belt(), row < c.Rows) << c.Pages << " row " << row;
        Main->ClickPreview(421, 561);
        Draw();
        EXPECT_EQ(Extent(Belt()), PixelBox{}) << c.Pages;
    }
}

// Sockets get 800x600 places here, so painting one there would show.
const char* SocketsEverywhere = "[Bar]\r\nPositionLL=040,376,040,376,100,300,100,300\r\n"
                                "PositionLR=567,376,567,376,200,300,200,300\r\n"
                                "PositionLH=565,321,565,321,300,300,300,300\r\n";

// Merchant800 beside the panel shows the help button at (728, 437) and its socket at the
// PositionLH 800x600 place, drawn up and right from (300, 300). Both border halves, or the Amazon
// row, hide the help button.
TEST_F(BarPageTest, HelpButtonAt800ShowsOnlyBesideALeftPanelWithOneBorderHalf) {
    Start(SocketsEverywhere);
    Select(false, false, Merchant800, BorderChoice::BesidePanel);
    Draw();
    EXPECT_EQ(At(728, 433), Level(2)); // help at (728, 437)
    EXPECT_EQ(Extent(Socket()), (PixelBox{300, 296, 303, 299}));
    Select(false, false, Merchant800, BorderChoice::Both);
    Draw();
    EXPECT_NE(At(728, 433), Level(2));
    EXPECT_EQ(Extent(Socket()), PixelBox{});
    Select(false, false, Amazon800, BorderChoice::BesidePanel);
    Draw();
    EXPECT_NE(At(728, 433), Level(2));
}

// At 800x600 with both borders, both rows draw the level buttons in the bar at y 589 and paint no
// socket, although SocketsEverywhere gives the sockets 800x600 places.
TEST_F(BarPageTest, LevelButtonsAt800SitInTheBarWithoutSockets) {
    Start(SocketsEverywhere);
    for (int row : {Amazon800, Merchant800}) {
        Select(false, true, row, BorderChoice::Both);
        Draw();
        EXPECT_EQ(At(206, 589), Level(2)) << row;
        EXPECT_EQ(At(563, 589), Level(2)) << row;
        EXPECT_EQ(Extent(Socket()), PixelBox{}) << row;
    }
}

// At 640x480 the Amazon row gets only the left button and socket, and the Merchant row gets the
// right and help buttons with their sockets. Each button sits 3 pixels right of and 4 above its
// socket.
TEST_F(BarPageTest, LevelButtonsAt640FloatBesideTheirPanel) {
    Start();
    Select(true, false, Amazon640);
    Draw();
    EXPECT_EQ(At(43, 368), Level(2));  // left button at (43, 372)
    EXPECT_EQ(At(40, 372), Socket());  // its socket at (40, 376)
    EXPECT_NE(At(570, 368), Level(2)); // no right button
    EXPECT_NE(At(567, 372), Socket());
    EXPECT_NE(At(568, 313), Level(2)); // no help button
    EXPECT_NE(At(565, 317), Socket());

    Select(true, false, Merchant640);
    Draw();
    EXPECT_NE(At(43, 368), Level(2));
    EXPECT_NE(At(40, 372), Socket());
    EXPECT_EQ(At(570, 368), Level(2));
    EXPECT_EQ(At(567, 372), Socket());
    EXPECT_EQ(At(568, 313), Level(2));
    EXPECT_EQ(At(565, 317), Socket());
}

// SkillsL=9 is past the six frames, so the left icon leaves PanelKeyColor. The right icon shows
// frame 4, the SkillsR value among the compiled-in samples.
TEST_F(BarPageTest, SkillIconsShowTheConfiguredFrames) {
    Start("[Bar]\r\nSkillsL=9\r\n");
    Select(false, false, Amazon800);
    Draw();
    EXPECT_EQ(Extent(Color("Skillicon.dc6", 4)), (PixelBox{635, 597, 638, 599}));
    // A frame the graphic does not have leaves the left icon empty.
    EXPECT_EQ(At(117, 597), PanelKeyColor);
}

TEST_F(BarPageTest, ReloadKeepsClickAndOrbStates) {
    Start("[Bar]\r\nBltPages=2\r\n");
    Select(false, false, Amazon800);
    Main->ClickPreview(255, 571);
    Main->ClickPreview(421, 561);
    Main->SetOrbState(true, true, 30);
    Main->LoadLayouts();
    EXPECT_EQ(Page().RunState, 1);
    EXPECT_TRUE(Page().BeltOpen);
    EXPECT_TRUE(Page().Poisoned);
    EXPECT_TRUE(Page().AltMana);
    EXPECT_EQ(Page().BeltPages, 2);
    // The layout here has no OrbGap key, so the reload sets the gap to 80, not 30, while the click
    // and orb flags survive.
    EXPECT_EQ(Main->OrbGap(), 80);
}

} // namespace
