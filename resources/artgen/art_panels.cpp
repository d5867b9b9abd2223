// The 320 x 432 panels. Their furniture sits where the game's standard Inventory.txt and
// the compiled-in layout put grids, slots and buttons, so an unmodified table previews
// with every cell and button on its socket.

#include "resources/artgen/art_catalog.h"
#include "resources/artgen/font.h"
#include "resources/artgen/paint.h"
#include "resources/artgen/panel_parts.h"

#include <functional>

namespace {

// Panel size in pixels. MakePanel's four pieces tile exactly this: 256 + 64 across and 256 + 176
// down.
constexpr int kPanelW = 320, kPanelH = 432;

// Panels are drawn at screen rows 1 to 432 of the 640x480 screen.
struct PanelPlace {
    int Left; // screen x of the panel's left edge

    // A table rectangle (left, top, right, bottom on screen) in panel pixels.
    Rect Area(int left, int top, int right, int bottom) const {
        // Screen row 1 becomes panel row 0, hence the - 1. For example, kLeftPanel.Area(16, 63,
        // 305, 352) gives {16, 62, 289, 289}. With kRightPanel (Left 320), Area(340, 47, 395, 159)
        // gives {20, 46, 55, 112}.
        return {left - Left, top - 1, right - left, bottom - top};
    }
    // A button placed by its bottom-left corner on screen, as the layout places it.
    Rect Button(int x, int bottom, int w = 32, int h = 32) const {
        // Applies the same one-row shift as Area, but measures up from the bottom. Button(115,
        // 418) on the left panel gives {115, 385, 32, 32}.
        return {x - Left, bottom - h - 1, w, h};
    }
};

constexpr PanelPlace kLeftPanel{0};
constexpr PanelPlace kRightPanel{320};

using FaceFn = std::function<void(Canvas&)>;

// Every panel starts from the same stone slab; painting it once keeps the build fast.
const Canvas& PanelBase() {
    // Built on the first call and kept after that. MakePanel copies it, so no face ever paints on
    // the shared base.
    static const Canvas base = [] {
        Canvas panel(kPanelW, kPanelH);
        PaintPanelBase(panel, 101);
        return panel;
    }();
    return base;
}

Sprite MakePanel(const char* name, const FaceFn& face, int frameCopies = 1,
                 const FaceFn& firstFace = nullptr) {
    Sprite sprite{name, {}};
    const std::vector<Rect> pieces = {
        {0, 0, 256, 256}, {256, 0, 64, 256}, {0, 256, 256, 176}, {256, 256, 64, 176}};
    for (int copy = 0; copy < frameCopies; ++copy) {
        // A fresh copy of the base for each set of frames; the face then paints over it.
        Canvas panel = PanelBase();
        (copy + 1 < frameCopies && firstFace ? firstFace : face)(panel);
        // Pieces are appended top-left, top-right, bottom-left, bottom-right, giving four frames
        // per copy.
        for (SpriteFrame& frame : CutFrames(panel, pieces))
            sprite.Frames.push_back(frame);
    }
    return sprite;
}

// Cancel sockets are placed through the left panel's layout as 32 x 32 sockets.
void CancelSocket(Canvas& p, int x, int bottom) {
    PaintButtonSocket(p, kLeftPanel.Button(x, bottom));
}

void MerchantFace(Canvas& p) {
    // The tab rail the four merchant tabs cover.
    p.Fill({0, 0, kPanelW, 31}, Shade(Ramp::Grey, 0.06f));
    PaintGradient(p, {2, 2, kPanelW - 4, 28}, Ramp::Grey, 0.12f, 0.05f, 0.03f, 51);
    PaintGridWell(p, kLeftPanel.Area(16, 63, 305, 352), 10, 10);
    for (int x : {115, 168, 220, 272})
        PaintButtonSocket(p, kLeftPanel.Button(x, 418));
    PaintGoldCounter(p, kLeftPanel.Button(22, 410, 20, 18), 60);
    PaintCaption(p, 60, 374, "MERCHANT");
}

void TradeFace(Canvas& p) {
    PaintTitle(p, kPanelW / 2, 10, "TRADE");
    PaintGridWell(p, kLeftPanel.Area(20, 41, 305, 148), 10, 4);
    PaintCaption(p, 90, 158, "THEIR OFFER");
    PaintGridWell(p, kLeftPanel.Area(20, 255, 305, 368), 10, 4);
    PaintCaption(p, 90, 238, "YOUR OFFER");
    PaintButtonSocket(p, kLeftPanel.Button(275, 202));
    PaintCaption(p, 220, 183, "ACCEPT");
    PaintButtonSocket(p, kLeftPanel.Button(223, 418));
    CancelSocket(p, 275, 418);
    PaintGoldCounter(p, kLeftPanel.Button(22, 410, 20, 18), 80);
}

void BankFace(Canvas& p) {
    PaintTitle(p, kPanelW / 2, 12, "STASH");
    PaintStatRows(p, 70, 60, 180, 22, {"ACT I", "ACT II", "ACT III"});
    PaintGoldCounter(p, kLeftPanel.Button(75, 237, 20, 18), 90);
    PaintGridWell(p, kLeftPanel.Area(74, 273, 244, 386), 6, 4);
    CancelSocket(p, 275, 416);
}

void BigStashFace(Canvas& p) {
    PaintGoldCounter(p, kLeftPanel.Button(75, 41, 20, 18), 90);
    PaintGridWell(p, kLeftPanel.Area(74, 82, 244, 313), 6, 8);
    PaintTitle(p, 160, 334, "STASH");
    CancelSocket(p, 272, 417);
}

void TransmuteFace(Canvas& p) {
    PaintTitle(p, kPanelW / 2, 12, "TRANSMUTE");
    // Area gives {118, 138, 87, 114}, so the centre below works out to (161.5, 195).
    Rect cells = kLeftPanel.Area(118, 139, 205, 253);
    // An arcane ring around the cube's cells.
    float cx = float(cells.X) + float(cells.W) / 2.0f, cy = float(cells.Y) + float(cells.H) / 2.0f;
    // A 6-pixel band between radius 90 and 96. The studs sit at 93, the middle of the band. The
    // paint area {61, 95, 200, 200} reaches radius 100 around the centre.
    Field ring = Subtract(Circle(cx, cy, 96.0f), Circle(cx, cy, 90.0f));
    PaintRelief(p, {int(cx) - 100, int(cy) - 100, 200, 200}, ring, kGold, 2.5f);
    for (int i = 0; i < 8; ++i) {
        // Eight unit directions 45 degrees apart. They start straight up and turn clockwise on
        // screen, because y grows downward; 0.707 approximates the square root of one half.
        static constexpr float kDirs[8][2] = {
            {0, -1}, {0.707f, -0.707f}, {1, 0},  {0.707f, 0.707f},
            {0, 1},  {-0.707f, 0.707f}, {-1, 0}, {-0.707f, -0.707f}};
        PaintStud(p, cx + kDirs[i][0] * 93.0f, cy + kDirs[i][1] * 93.0f, 4.0f,
                  Material{Ramp::Violet, 0.55f, 0.5f, 0.0f, 2.0f, 0.3f, 61});
    }
    PaintGridWell(p, cells, 3, 4);
    PaintButtonSocket(p, kLeftPanel.Button(144, 293));
    CancelSocket(p, 275, 416);
}

void VaultFace(Canvas& p) {
    PaintTitle(p, kPanelW / 2, 12, "GUILD VAULT");
    // A guild crest above the shared grid.
    Field shield = Polygon({{130, 50}, {190, 50}, {190, 110}, {160, 150}, {130, 110}});
    // The shadow is the shield moved 3 pixels down and right, in a wider area so it shows past the
    // shield's edge.
    PaintShadow(p, {120, 45, 80, 115}, Translate(shield, 3, 3), 6.0f, 3.0f);
    PaintRelief(p, {125, 45, 70, 110}, shield,
                Material{Ramp::Blue, 0.32f, 0.5f, 0.04f, 2.0f, 0.1f, 71}, 5.0f);
    PaintRelief(p, {125, 45, 70, 110}, Outline(shield, 3.0f), kGold, 1.5f);
    // The vault's key on the crest.
    Field bow = Subtract(Circle(160, 72, 10), Circle(160, 72, 5));
    Field shaft = Box(157, 80, 163, 126, 1);
    Field teeth = Union(Box(163, 108, 171, 113, 1), Box(163, 117, 169, 122, 1));
    PaintRelief(p, {140, 58, 40, 72}, Union(Union(bow, shaft), teeth), kGold, 2.0f);
    PaintGridWell(p, kLeftPanel.Area(16, 199, 303, 313), 10, 4);
    CancelSocket(p, 272, 418);
}

void TrophyFace(Canvas& p) {
    PaintTitle(p, kPanelW / 2, 12, "TROPHY CASE");
    Material wood{Ramp::Brown, 0.35f, 0.45f, 0.10f, 4.0f, 0.0f, 81};
    for (int shelf = 0; shelf < 3; ++shelf) {
        // The shelves sit at rows 78, 116 and 154.
        int y = 78 + shelf * 38;
        Rect plank{24, y, 272, 9};
        // The shadow box runs from the plank's bottom edge to 7 rows below it. It is painted in
        // the plank rectangle moved down 4 and grown by 2 on every side.
        PaintShadow(p, plank.Moved(0, 4).Inset(-2), Box(24, float(y + 9), 296, float(y + 16)), 6.0f,
                    4.0f);
        PaintRelief(p, plank, Box(24, float(y), 296, float(y + 9), 1.0f), wood, 2.5f);
        for (int bracket : {40, 160, 280})
            PaintStud(p, float(bracket), float(y) + 4.5f, 2.0f, kIron);
    }
    PaintGridWell(p, kLeftPanel.Area(16, 199, 303, 313), 10, 4);
    CancelSocket(p, 272, 418);
}

void HirelingFace(Canvas& p) {
    // These four wells match the character panel's right arm, torso, left arm and head. At Left
    // 320, Area(453, ...) there gives x 133, the same as Area(133, ...) here.
    PaintSlotWell(p, kLeftPanel.Area(20, 47, 75, 159));
    PaintSlotWell(p, kLeftPanel.Area(133, 77, 189, 159));
    PaintSlotWell(p, kLeftPanel.Area(251, 47, 306, 159));
    PaintSlotWell(p, kLeftPanel.Area(135, 8, 189, 59));
    PaintTitle(p, kPanelW / 2, 174, "HIRELING");
    PaintStatRows(p, 30, 212, 260, 20,
                  {"LEVEL", "EXPERIENCE", "STRENGTH", "DEXTERITY", "DAMAGE", "DEFENSE", "LIFE",
                   "RESISTANCES"});
    PaintButtonSocket(p, kLeftPanel.Button(272, 418));
}

void CharacterSlots(Canvas& p) {
    // These are screen coordinates of the right panel; kRightPanel subtracts 320 from each x.
    const PanelPlace& at = kRightPanel;
    PaintSlotWell(p, at.Area(340, 47, 395, 159));  // right arm
    PaintSlotWell(p, at.Area(453, 77, 509, 159));  // torso
    PaintSlotWell(p, at.Area(571, 47, 626, 159));  // left arm
    PaintSlotWell(p, at.Area(455, 8, 509, 59));    // head
    PaintSlotWell(p, at.Area(529, 35, 552, 59));   // neck
    PaintSlotWell(p, at.Area(415, 180, 438, 204)); // right hand
    PaintSlotWell(p, at.Area(529, 180, 552, 204)); // left hand
    PaintSlotWell(p, at.Area(456, 179, 508, 204)); // belt
    PaintSlotWell(p, at.Area(572, 182, 626, 234)); // feet
    PaintSlotWell(p, at.Area(341, 181, 395, 234)); // gloves
    PaintGridWell(p, at.Area(339, 255, 626, 368), 10, 4);
    PaintButtonSocket(p, at.Button(338, 417));
    PaintGoldCounter(p, at.Button(404, 410, 20, 18), 80);
}

void CharacterFace(Canvas& p) {
    CharacterSlots(p);
    PaintCaption(p, 262, 398, "INVENTORY");
}

// The expansion panel marks the two weapon sets above the hands.
void CharacterFaceExpansion(Canvas& p) {
    CharacterSlots(p);
    // Places two tabs above each arm slot, at x 20 and 48 on the left and at 251 and 279 on the
    // right. They end at row 42, above the arm wells that start at row 46.
    for (int left : {20, 251})
        for (int set = 0; set < 2; ++set) {
            Rect tab{left + set * 28, 26, 26, 16};
            PaintRelief(
                p, tab,
                Box(float(tab.X), float(tab.Y), float(tab.Right()), float(tab.Bottom()), 2.0f),
                Material{Ramp::Grey, 0.22f, 0.35f, 0.04f, 2.0f, 0.0f, 91}, 2.0f);
            DrawLabelCentered(p, tab.X + tab.W / 2, tab.Y + 5, set ? "II" : "I", Ramp::Gold, 0.6f);
        }
    PaintCaption(p, 262, 398, "INVENTORY");
}

void StatsFace(Canvas& p) {
    PaintTitle(p, kPanelW / 2, 12, "CHARACTER");
    PaintStatRows(p, 30, 56, 260, 26,
                  {"LEVEL", "EXPERIENCE", "STRENGTH", "DEXTERITY", "VITALITY", "ENERGY", "DEFENSE",
                   "STAMINA", "LIFE", "MANA", "RESISTANCES"});
    // Uses the same socket as CharacterSlots, so the stats and inventory frames of INVC and INVE
    // agree on where the button is.
    PaintButtonSocket(p, kRightPanel.Button(338, 417));
}

} // namespace

// Crops each rectangle into its own frame with zero offsets. Any part of a rectangle past the
// picture comes out transparent.
std::vector<SpriteFrame> CutFrames(const Canvas& picture, const std::vector<Rect>& pieces) {
    std::vector<SpriteFrame> frames;
    for (const Rect& piece : pieces)
        frames.push_back({picture.Crop(piece), 0, 0});
    return frames;
}

std::vector<Sprite> PanelSprites() {
    // Returns ten sprites. INVC and INVE carry eight frames each; the other eight panels carry
    // four.
    return {
        MakePanel("BUYSELL", MerchantFace),
        MakePanel("TRADE", TradeFace),
        MakePanel("BANK", BankFace),
        MakePanel("TRADE2", BigStashFace),
        MakePanel("TRANSMOGRIFIER", TransmuteFace),
        MakePanel("VAULT", VaultFace),
        MakePanel("TROPHY", TrophyFace),
        MakePanel("NPC", HirelingFace),
        MakePanel("INVC", CharacterFace, 2, StatsFace),
        MakePanel("INVE", CharacterFaceExpansion, 2, StatsFace),
    };
}
