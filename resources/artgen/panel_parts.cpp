/*
 * Paints the fixed pieces of a panel face onto a Canvas by building Field shapes and passing them
 * to the paint helpers. Each piece is layered back to front: a shadow first, then its raised or
 * framed body, then details such as labels and studs, so later calls cover earlier ones.
 * PaintPanelBase covers the whole canvas and is the one to call before the others; the rest paint
 * only around the rectangles they are given.
 */
#include "resources/artgen/panel_parts.h"

#include "resources/artgen/font.h"
#include "resources/artgen/paint.h"

#include <algorithm>

namespace {

// Width in pixels of the outer stone rim; the gold bead and corner brackets are placed from it.
constexpr int kBorder = 9;

// Turns an integer Rect into a Box field spanning X..Right() and Y..Bottom(), optionally rounded.
Field BoxField(const Rect& r, float round = 0.0f) {
    return Box(float(r.X), float(r.Y), float(r.Right()), float(r.Bottom()), round);
}

// Gold angle pieces riveted over the inner corners of the border.
void PaintCornerBrackets(Canvas& panel, const Rect& inner) {
    // Each bracket is an L of two 5 px wide arms 26 px long.
    constexpr float kArm = 26.0f, kWidth = 5.0f;
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 picks the right side and bit 1 the bottom: 0 top-left, 1 top-right, 2 bottom-left,
        // 3 bottom-right.
        bool right = corner & 1, bottom = corner & 2;
        float x = right ? float(inner.Right()) : float(inner.X);
        float y = bottom ? float(inner.Bottom()) : float(inner.Y);
        // The signs point both arms inward from the corner; min and max keep each Box's left below
        // its right whichever way they point.
        float sx = right ? -1.0f : 1.0f, sy = bottom ? -1.0f : 1.0f;
        Field bracket = Union(Box(std::min(x, x + sx * kArm), std::min(y, y + sy * kWidth),
                                  std::max(x, x + sx * kArm), std::max(y, y + sy * kWidth), 1.5f),
                              Box(std::min(x, x + sx * kWidth), std::min(y, y + sy * kArm),
                                  std::max(x, x + sx * kWidth), std::max(y, y + sy * kArm), 1.5f));
        // The square starts 2 px before the bracket and ends 3 px past it, room for the shadow
        // moved 1.5 px down and right.
        Rect box{int(std::min(x, x + sx * kArm)) - 2, int(std::min(y, y + sy * kArm)) - 2,
                 int(kArm) + 5, int(kArm) + 5};
        PaintShadow(panel, box, Translate(bracket, 1.5f, 1.5f), 6.0f, 2.0f);
        PaintRelief(panel, box, bracket, kGold, 2.0f);
        // The rivet sits 2.5 px in along both arms, where they meet.
        PaintStud(panel, x + sx * 2.5f, y + sy * 2.5f, 2.0f, kIron);
    }
}

} // namespace

void PaintPanelBase(Canvas& panel, uint32_t seed) {
    Rect all = panel.Bounds();
    // Blocks of 40 x 20 in a darker stone than kDarkStone's default.
    Masonry wall;
    wall.Stone = kDarkStone;
    wall.Stone.Base = 0.19f;
    wall.Stone.Seed = seed;
    wall.BlockW = 40;
    wall.BlockH = 20;
    PaintMasonry(panel, all, wall);
    // Light falls off towards the bottom of the panel.
    PaintShadow(panel, all, Box(-50, float(all.H) * 0.8f, float(all.W) + 50, float(all.H) + 50),
                3.0f, float(all.H) * 0.5f);
    Material rim = kStone;
    rim.Base = 0.32f;
    // seed + 1 gives the rim a grain different from the wall's.
    rim.Seed = seed + 1;
    PaintFrame(panel, all, float(kBorder), rim, 0.0f);
    // The 3 px bead at inset 6 fills the inner 3 px of the 9 px rim.
    PaintFrame(panel, all.Inset(kBorder - 3), 3.0f, kGold, 1.0f);
    // A 4 px ring just inside the rim, inset 9 to 13, darkens the wall where the border overhangs
    // it.
    PaintShadow(panel, all.Inset(kBorder),
                Subtract(BoxField(all.Inset(kBorder)), BoxField(all.Inset(kBorder + 4))), 4.0f,
                1.0f);
    // A one-pixel near-black line round all four edges, painted after the frames so it stays on
    // top.
    panel.Fill({0, 0, all.W, 1}, Shade(Ramp::Grey, 0.03f));
    panel.Fill({0, all.H - 1, all.W, 1}, Shade(Ramp::Grey, 0.03f));
    panel.Fill({0, 0, 1, all.H}, Shade(Ramp::Grey, 0.03f));
    panel.Fill({all.W - 1, 0, 1, all.H}, Shade(Ramp::Grey, 0.03f));
    // Brackets fit the bead's inner rectangle, so they sit over its corners.
    PaintCornerBrackets(panel, all.Inset(kBorder - 3));
    // Studs are centred 4.5 px in from each canvas corner and painted last.
    for (float x : {4.5f, float(all.W) - 4.5f})
        for (float y : {4.5f, float(all.H) - 4.5f})
            PaintStud(panel, x, y, 3.2f, kGold);
}

// The plate is the text width plus 14 px each side and 24 px high; a 60 px title at cx 100 gives a
// plate from x 56, 88 px wide.
void PaintTitle(Canvas& panel, int cx, int y, std::string_view title) {
    constexpr float kScale = 2.0f;
    int textWidth = int(StrokesWidth(title, kScale));
    Rect plate{cx - textWidth / 2 - 14, y, textWidth + 28, 24};
    // The shadow is the plate moved 2 px down and right, in an area grown by 2 px to hold it.
    PaintShadow(panel, plate.Moved(2, 2).Inset(-2), BoxField(plate.Moved(2, 2), 3.0f), 5.0f, 3.0f);
    // A fixed seed gives every title plate the same grain.
    Material slab{Ramp::Grey, 0.10f, 0.25f, 0.05f, 2.0f, 0.0f, 41};
    PaintRelief(panel, plate, BoxField(plate, 3.0f), slab, 2.0f, true);
    PaintFrame(panel, plate, 2.0f, kGold, 3.0f);
    // Text starts 5 px below the plate top, centred on cx in floating point.
    float left = float(cx) - float(textWidth) / 2.0f, top = float(y + 5);
    Field text = TextStrokes(title, left, top, kScale, 2.1f);
    Rect box{plate.X, plate.Y, plate.W, plate.H};
    PaintShadow(panel, box, Translate(text, 1.0f, 1.0f), 8.0f, 1.0f);
    Material letters = kGold;
    // Letters use a lighter gold than kGold's base so they stand out from the bead.
    letters.Base = 0.62f;
    PaintRelief(panel, box, text, letters, 1.1f);
}

// The rim lies 4 px outside the cells and its frame is 3 px, leaving 1 px that is filled
// near-black before the cells are painted over it.
void PaintGridWell(Canvas& panel, const Rect& cells, int cols, int rows) {
    Rect rim = cells.Inset(-4);
    PaintShadow(panel, rim.Inset(-3), BoxField(rim.Moved(2, 2), 2.0f), 5.0f, 3.0f);
    PaintFrame(panel, rim, 3.0f, kGold, 2.0f);
    panel.Fill(cells.Inset(-1), Shade(Ramp::Grey, 0.03f));
    PaintCells(panel, cells, cols, rows);
}

// The iron ring is the 3 px rim minus the button's own rounded box, so only the band around the
// face is raised; the face is then painted in dark grey.
void PaintButtonSocket(Canvas& panel, const Rect& button) {
    Rect rim = button.Inset(-3);
    PaintShadow(panel, rim.Inset(-3), BoxField(rim.Moved(2, 2), 4.0f), 5.0f, 2.0f);
    Material iron = kIron;
    iron.Base = 0.22f;
    PaintRelief(panel, rim, Subtract(BoxField(rim, 4.0f), BoxField(button, 2.0f)), iron, 2.0f);
    PaintRelief(panel, button, BoxField(button, 2.0f),
                Material{Ramp::Grey, 0.05f, 0.2f, 0.03f, 2.0f, 0.0f, 42}, 3.0f, true);
}

// A 3 px iron frame around the slot, with the dark well painted inside it last.
void PaintSlotWell(Canvas& panel, const Rect& slot) {
    Rect rim = slot.Inset(-3);
    PaintShadow(panel, rim.Inset(-3), BoxField(rim.Moved(2, 2), 2.0f), 5.0f, 3.0f);
    Material iron = kIron;
    iron.Base = 0.30f;
    PaintFrame(panel, rim, 3.0f, iron, 2.0f);
    PaintWell(panel, slot, 0.06f);
}

// The amount box starts 6 px right of the coin socket, shares its top and height, and is width px
// wide.
void PaintGoldCounter(Canvas& panel, const Rect& coin, int width) {
    PaintButtonSocket(panel, coin);
    Rect box{coin.Right() + 6, coin.Y, width, coin.H};
    PaintShadow(panel, box.Inset(-3), BoxField(box.Moved(1, 1), 2.0f), 4.0f, 2.0f);
    PaintWell(panel, box, 0.05f);
    PaintFrame(panel, box.Inset(-1), 1.5f, kGold, 2.0f);
    // The placeholder "0" starts 10 px left of the box's right edge and is centred vertically by
    // (H - kGlyphHeight) / 2.
    DrawLabel(panel, box.Right() - 10, box.Y + (box.H - kGlyphHeight) / 2, "0", Ramp::Gold, 0.7f);
}

// Row i has its top at y + i * step; with step 20, the third row starts at y + 40.
void PaintStatRows(Canvas& panel, int x, int y, int width, int step,
                   const std::vector<std::string_view>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        int top = y + int(i) * step;
        DrawLabel(panel, x, top + 4, names[i], Ramp::Gold, 0.62f);
        // Each value box is 44 x 15 and ends at x + width, so labels longer than width - 44 run
        // under it.
        Rect value{x + width - 44, top, 44, 15};
        PaintWell(panel, value, 0.05f);
        PaintFrame(panel, value.Inset(-1), 1.5f, kIron, 1.0f);
    }
}

void PaintCaption(Canvas& panel, int cx, int y, std::string_view text) {
    DrawLabelCentered(panel, cx, y, text, Ramp::Gold, 0.55f);
}
