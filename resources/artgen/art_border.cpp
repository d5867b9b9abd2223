// The 800x600 screen border: a stone frame 80 pixels wide at the sides and 60 at the top
// and bottom around an open centre. It is painted whole and cut into the ten pieces the
// layout places, each inside its crop box and with the offsets measured from its anchor,
// exactly as the border editor cuts a picture. Each half ends in its own cap at the
// middle, so either half can be shown alone.

#include "resources/artgen/art_catalog.h"
#include "resources/artgen/paint.h"

namespace {

constexpr int kScreenW = 800;
constexpr int kTop = -2;     // the top pieces start two lines above the screen
constexpr int kBottom = 557; // and the bottom pieces end here, behind the control bar
constexpr int kSide = 80, kBand = 60;
constexpr int kHoleBottom = 497;

// Canvas pixels are screen pixels moved down by two lines.
constexpr int kShiftY = -kTop;

struct BorderPiece {
    Rect Crop; // on screen
    int PosX, PosY;
};

// Crop boxes and positions of the ten pieces, left half first.
const BorderPiece kPieces[10] = {
    {{0, -2, 256, 256}, 0, 254},      {{256, -2, 144, 256}, 256, 64},
    {{0, 254, 256, 231}, 0, 485},     {{0, 485, 256, 72}, 0, 554},
    {{256, 300, 144, 257}, 256, 554}, {{400, -2, 144, 256}, 400, 64},
    {{544, -2, 256, 256}, 544, 254},  {{544, 254, 256, 231}, 713, 485},
    {{544, 485, 256, 72}, 544, 554},  {{400, 300, 144, 257}, 400, 554},
};

Field ScreenBox(float l, float t, float r, float b, float round = 0.0f) {
    return Box(l, t + kShiftY, r, b + kShiftY, round);
}

void PaintHalfCap(Canvas& c, float seamX, float top, float bottom, float side) {
    // A gold bar closing the half at the seam, with half a medallion on it.
    float x0 = side < 0 ? seamX - 6.0f : seamX, x1 = side < 0 ? seamX : seamX + 6.0f;
    Rect box{int(x0) - 2, int(top) + kShiftY - 2, 10, int(bottom - top) + 4};
    PaintRelief(c, box, ScreenBox(x0, top, x1, bottom), kGold, 2.0f);
}

void PaintMedallion(Canvas& c, float cx, float cy) {
    Rect box{int(cx) - 26, int(cy) + kShiftY - 26, 52, 52};
    Field disc = Circle(cx, cy + kShiftY, 22.0f);
    PaintShadow(c, box, Translate(disc, 2.0f, 2.0f), 6.0f, 3.0f);
    PaintRelief(c, box, disc, kGold, 4.0f);
    PaintRelief(c, box, Circle(cx, cy + kShiftY, 13.0f),
                Material{Ramp::Red, 0.35f, 0.6f, 0.0f, 2.0f, 0.45f, 501}, 6.0f);
}

Field Opening() {
    return ScreenBox(kSide, kBand, kScreenW - kSide, kHoleBottom);
}

// Stone blocks everywhere but the opening, darkening towards it.
void PaintBorderStone(Canvas& c) {
    Masonry stone;
    stone.Stone = kStone;
    stone.Stone.Base = 0.25f;
    stone.Stone.Seed = 511;
    stone.BlockW = 52;
    stone.BlockH = 26;
    PaintMasonry(c, c.Bounds(), stone);
    Field opening = Opening();
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (opening(float(x) + 0.5f, float(y) + 0.5f) < 0.0f) c.Set(x, y, 0);
    PaintShadow(c, c.Bounds(),
                ScreenBox(kSide - 8, kBand - 8, kScreenW - kSide + 8, kHoleBottom + 8, 10.0f), 5.0f,
                10.0f);
}

// Gold round the opening, iron round the outside.
void PaintBorderTrim(Canvas& c) {
    Field trim = Subtract(
        ScreenBox(kSide - 7, kBand - 7, kScreenW - kSide + 7, kHoleBottom + 7, 10.0f), Opening());
    PaintRelief(c, c.Bounds(), trim, kGold, 3.5f);
    Field outer = Subtract(ScreenBox(0, kTop, kScreenW, kBottom),
                           ScreenBox(5, kTop + 5, kScreenW - 5, kBottom - 5, 4.0f));
    Material iron = kIron;
    iron.Base = 0.2f;
    PaintRelief(c, c.Bounds(), outer, iron, 2.5f);
}

void PaintBorderOrnaments(Canvas& c) {
    // Carved panels down the sides.
    for (float x : {14.0f, float(kScreenW) - 66.0f}) {
        Rect area{int(x), 90 + kShiftY, 52, 380};
        PaintRelief(c, area, ScreenBox(x, 90, x + 52, 470, 4.0f),
                    Material{Ramp::Grey, 0.15f, 0.3f, 0.06f, 3.0f, 0.0f, 521}, 3.0f, true);
        for (float y : {110.0f, 280.0f, 450.0f})
            PaintStud(c, x + 26.0f, y + kShiftY, 5.0f, kGold);
    }
    // Corner studs sit on the trim, just clear of the opening.
    for (float x : {float(kSide) - 5.0f, float(kScreenW - kSide) + 5.0f})
        for (float y : {float(kBand) - 5.0f, float(kHoleBottom) + 5.0f})
            PaintStud(c, x, y + kShiftY, 5.0f, kGold);
    for (float y : {28.0f, 527.0f})
        PaintMedallion(c, 400.0f, y);
    for (float side : {-1.0f, 1.0f}) {
        PaintHalfCap(c, 400.0f, kTop + 5.0f, kBand - 7.0f, side);
        PaintHalfCap(c, 400.0f, kHoleBottom + 7.0f, kBottom - 5.0f, side);
    }
}

Canvas PaintBorder() {
    Canvas c(kScreenW, kBottom - kTop);
    PaintBorderStone(c);
    PaintBorderTrim(c);
    PaintBorderOrnaments(c);
    return c;
}

} // namespace

std::vector<Sprite> BorderSprites() {
    Canvas border = PaintBorder();
    Sprite sprite{"BORDER", {}};
    for (const BorderPiece& piece : kPieces) {
        Rect content = border.ContentBox(piece.Crop.Moved(0, kShiftY));
        int left = content.X, bottom = content.Bottom() - kShiftY;
        sprite.Frames.push_back({border.Crop(content), left - piece.PosX, bottom - piece.PosY});
    }
    return {sprite};
}
