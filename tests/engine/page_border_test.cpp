/*
 * Tests the preview's border page. Each test registers a ten-frame border sprite, picks a view,
 * sets a border mode on Main and draws. It then checks which frames reached the surface and where,
 * by looking up each frame's own colour. The tests cover the shipped positions, how mode and panel
 * side choose frames, the 640x480 rule, drawing into an outside bitmap, and layering under the
 * panel and bar.
 */
#include "engine/preview/page_border.h"

#include "preview_fixture.h"
#include "row_numbers.h"

namespace {

class BorderPageTest : public PreviewFixture {
protected:
    void Start(const std::string& extraIni = "") {
        // Registered before the base Start, the same order the layering test follows for its extra
        // sprites.
        Sprite("800BorderFrame.dc6", Frames(10));
        PreviewFixture::Start(extraIni);
    }

    void Draw() {
        // The border layer is switched on before every draw, so each test sees border frames
        // without enabling the layer itself.
        Main->SetBorderLayer(true);
        Main->DrawPreview();
    }

    // Which of the ten frames the surface shows.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int frame = 0; frame < 10; ++frame)
            shown.push_back(Extent(Color("800BorderFrame.dc6", frame)) != PixelBox{});
        return shown;
    }
};

const std::vector<bool> Both(10, true);
const std::vector<bool> None(10, false);
// Frames 0..4 and 5..9 are the two halves that BesidePanel chooses between, depending on which
// side the panel is on.
const std::vector<bool> LeftHalf = {true,  true,  true,  true,  true,
                                    false, false, false, false, false};
const std::vector<bool> RightHalf = {false, false, false, false, false,
                                     true,  true,  true,  true,  true};

TEST_F(BorderPageTest, FramesSitAtTheirShippedPlaces) {
    Start();
    View(false, false, Amazon800);
    Main->SetBorderMode(BorderChoice::Both);
    Draw();
    // Boxes are 4x4 and inclusive at both ends; for example, frame 0 covers columns 0..3 and rows
    // 250..253 in the 800x600 Amazon view.
    const PixelBox expected[10] = {{0, 250, 3, 253},     {256, 60, 259, 63},   {0, 481, 3, 484},
                                   {0, 550, 3, 553},     {256, 550, 259, 553}, {400, 60, 403, 63},
                                   {544, 250, 547, 253}, {713, 481, 716, 484}, {544, 550, 547, 553},
                                   {400, 550, 403, 553}};
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(Extent(Color("800BorderFrame.dc6", frame)), expected[frame]) << frame;
}

TEST_F(BorderPageTest, ModeFollowsTheOptionAndTheSideOfThePanel) {
    Start();
    struct Case {
        int Row;
        BorderChoice Kind;
        bool Classic;
        std::vector<bool> Frames;
    };
    // Under BesidePanel, the merchant, hireling and big-bank rows get the left half, while Amazon
    // and row 30 get the right half; Both shows all ten whether the game is classic or not.
    const Case cases[] = {
        {Merchant800, BorderChoice::Both, false, Both},
        {Merchant800, BorderChoice::BesidePanel, false, LeftHalf},
        {Hireling800, BorderChoice::BesidePanel, true, LeftHalf},
        {BigBank800, BorderChoice::BesidePanel, false, LeftHalf},
        {Amazon800, BorderChoice::BesidePanel, true, RightHalf},
        {Amazon800, BorderChoice::Both, true, Both},
        {30, BorderChoice::BesidePanel, false, RightHalf},
    };
    for (const Case& c : cases) {
        View(false, c.Classic, c.Row);
        Main->SetBorderMode(c.Kind);
        Draw();
        EXPECT_EQ(Shown(), c.Frames) << c.Row << " kind " << int(c.Kind);
    }
}

TEST_F(BorderPageTest, NoBorderAt640x480) {
    // Give the frames 640x480 places, so only the page's own rule keeps them off.
    std::string places = "[Border]\r\n";
    for (int k = 0; k < 10; ++k)
        places += "Position_" + std::to_string(k) + "=100,100,100,100,0,254,0,254\r\n";
    Start(places);
    for (bool classic : {true, false}) {
        View(true, classic, Merchant640);
        for (BorderChoice kind : {BorderChoice::Both, BorderChoice::BesidePanel}) {
            Main->SetBorderMode(kind);
            Draw();
            EXPECT_EQ(Shown(), None) << classic << int(kind);
        }
    }
    // The mode stays forced off, even when the view was low-res at the time it was set.
    View(false, true, Merchant800);
    // No mode is set here, so the draw uses the mode last set while the 640 view was active.
    Draw();
    EXPECT_EQ(Shown(), None);
}

TEST_F(BorderPageTest, DrawBorderIntoPaintsAllTenWhateverIsShown) {
    Start();
    View(false, false, Merchant800);
    Main->SetBorderMode(BorderChoice::BesidePanel);
    Main->HoldPages(true);
    Bitmap32 picture(800, 600, 0);
    Main->DrawBorderInto(picture);
    for (int frame = 0; frame < 10; ++frame) {
        uint32_t color = Color("800BorderFrame.dc6", frame);
        int count = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                count += picture.Pixel(x, y) == color;
        // Each frame is 4x4, so 16 pixels means it was painted once and unclipped, even though
        // BesidePanel would show only half of them in the preview.
        EXPECT_EQ(count, 16) << frame;
    }
    // Nothing reached the panel surface.
    EXPECT_EQ(Extent(Color("800BorderFrame.dc6", 0)), PixelBox{});
}

TEST_F(BorderPageTest, BorderCoversThePanelAndTheBarCoversBoth) {
    Sprite("buysell.dc6", Frames(4, 400, 400));
    Sprite("800ctrlpnl7.dc6", Frames(6, 200, 200));
    // Border frame 2 (0..3, 481..484) lies on panel piece 2 (rows 90..489) and partly under
    // bar piece 0 (rows 284..483).
    Start("[Buysell]\r\nPosition_2=0,0,0,0,0,0,0,490\r\n"
          "[Bar]\r\nPositionE_0=0,0,0,0,0,484,0,484\r\n");
    View(false, false, Merchant800);
    Main->SetBorderMode(BorderChoice::BesidePanel);
    Main->SetPanelLayer(true);
    Main->SetBarLayer(true);
    Draw();
    // (2,482) lies in both border frame 2 and bar piece 0, and the bar wins; (2,484) is just below
    // the bar, where the border covers the panel; (10,484) is right of the frame, leaving the
    // panel.
    EXPECT_EQ(At(2, 482), Color("800ctrlpnl7.dc6", 0));
    EXPECT_EQ(At(2, 484), Color("800BorderFrame.dc6", 2));
    EXPECT_EQ(At(10, 484), Color("buysell.dc6", 2));
}

} // namespace
