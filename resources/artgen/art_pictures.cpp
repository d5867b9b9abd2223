// The about window, the splash screen and the licence window's runes.

#include "resources/artgen/art_pictures.h"

#include "resources/artgen/font.h"
#include "resources/artgen/paint.h"

namespace {

// Carved gold letters with their shadow.
void PaintCarved(Canvas& c, const Rect& area, std::string_view text, float x, float y, float scale,
                 float thickness) {
    // The letters are a distance field from the stroke font. The shadow is the same field moved
    // 1.5 pixels down and right, painted first so the gold covers it.
    Field letters = TextStrokes(text, x, y, scale, thickness);
    PaintShadow(c, area, Translate(letters, 1.5f, 1.5f), 9.0f, 1.5f);
    Material gold = kGold;
    gold.Base = 0.6f;
    gold.Shine = 0.5f;
    PaintRelief(c, area, letters, gold, thickness * 0.55f);
}

// Masonry is painted on a full-size scratch canvas. It is copied only where the rounded box's
// field is negative, testing each pixel at its centre, so corners outside the rounding keep what c
// already had. The gold rim and an inner shadow ring 6 pixels in are then drawn over it.
void PaintTablet(Canvas& c, const Rect& tablet, uint32_t seed) {
    Field shape = BoxOf(tablet, 14.0f);
    Masonry stone;
    stone.Stone = kDarkStone;
    stone.Stone.Base = 0.2f;
    stone.Stone.Seed = seed;
    stone.BlockW = 44;
    stone.BlockH = 22;
    Canvas blocks(c.Width(), c.Height());
    PaintMasonry(blocks, tablet, stone);
    for (int y = tablet.Y; y < tablet.Bottom(); ++y)
        for (int x = tablet.X; x < tablet.Right(); ++x)
            if (shape(float(x) + 0.5f, float(y) + 0.5f) < 0.0f) c.Set(x, y, blocks.Get(x, y));
    PaintRelief(c, tablet, Outline(shape, 6.0f), kGold, 3.0f);
    PaintShadow(c, tablet, Outline(BoxOf(tablet.Inset(6), 9.0f), 5.0f), 4.0f, 1.0f);
}

} // namespace

// The name is centred by its stroke width: StrokesWidth is LabelWidth times 3.2, and the left edge
// is (173 - width) / 2. The four studs sit 9 pixels in from each corner, since 164 = 173 - 9 and
// 71 = 80 - 9.
Canvas PaintTitlePlate() {
    Canvas c(173, 80);
    Rect plate = c.Bounds();
    Field shape = BoxOf(plate, 10.0f);
    PaintRelief(c, plate, shape, Material{Ramp::Grey, 0.12f, 0.3f, 0.06f, 3.0f, 0.0f, 601}, 4.0f,
                true);
    PaintRelief(c, plate, Outline(shape, 4.0f), kGold, 2.0f);
    for (float x : {9.0f, 164.0f})
        for (float y : {9.0f, 71.0f})
            PaintStud(c, x, y, 2.5f, kGold);
    const char* name = "ORNIVALE";
    float scale = 3.2f;
    float width = StrokesWidth(name, scale);
    PaintCarved(c, plate, name, (173.0f - width) / 2.0f, 14.0f, scale, 3.4f);
    DrawLabelCentered(c, 87, 56, "INVENTORY EDITOR", Ramp::Gold, 0.55f);
    return c;
}

Canvas PaintLogo(bool about) {
    Canvas c(320, 240);
    // Splash and about faces use different seeds, so their stone texture differs.
    PaintTablet(c, {8, 40, 304, 194}, about ? 611 : 612);
    // The title plate is laid over this spot by the about window itself.
    Rect titleShadow{72, 3, 173, 80};
    // The shadow box is moved 3 right and 4 down and painted in an area grown by 4. This places it
    // below and to the right of where the plate is later laid.
    PaintShadow(c, titleShadow.Inset(-4), BoxOf(titleShadow.Moved(3, 4), 10.0f), 7.0f, 4.0f);
    // A darker sunken band keeps the small letters readable on the stone.
    Rect band{36, 96, 248, 76};
    PaintRelief(c, band, BoxOf(band, 8.0f),
                Material{Ramp::Grey, 0.07f, 0.25f, 0.03f, 2.0f, 0.0f, 614}, 3.0f, true);
    DrawLabelCentered(c, 160, 104, "FOR THE INVENTORY TABLE", Ramp::Gold, 0.62f);
    DrawLabelCentered(c, 160, 116, "OF DIABLO II", Ramp::Gold, 0.62f);
    // Two red studs flank the middle line, which sits at row 146 or 150.
    for (float x : {60.0f, 260.0f})
        PaintStud(c, x, 150.0f, 7.0f, Material{Ramp::Red, 0.35f, 0.6f, 0.0f, 2.0f, 0.45f, 613});
    if (about) {
        DrawLabelCentered(c, 160, 146, "ALL ART DRAWN FOR ORNIVALE", Ramp::Grey, 0.65f);
        DrawLabelCentered(c, 160, 206, "CLICK TO CLOSE", Ramp::Gold, 0.45f);
    } else {
        DrawLabelCentered(c, 160, 150, "LOADING...", Ramp::Grey, 0.7f);
    }
    return c;
}

// Both runes share the stone shape. The transmuted rune gets a lighter stone (0.42 against 0.34),
// different strokes and fire ink. Only the plain rune passes true as PaintRelief's last argument.
Canvas PaintRune(bool transmuted) {
    Canvas c(28, 28);
    c.Fill(c.Bounds(), Shade(Ramp::Grey, 0.1f));
    Field stone = Ellipse(14.0f, 14.5f, 12.0f, 12.5f);
    PaintShadow(c, c.Bounds(), Translate(stone, 1.5f, 1.5f), 4.0f, 2.0f);
    PaintRelief(c, c.Bounds(), stone,
                Material{Ramp::Grey, transmuted ? 0.42f : 0.34f, 0.45f, 0.08f, 2.0f, 0.1f, 621},
                5.0f);
    Field rune = transmuted ? Union(Polyline({{9, 7}, {9, 21}}, 2.0f),
                                    Polyline({{9, 8}, {18, 14}, {9, 20}}, 2.0f))
                            : Union(Polyline({{14, 6}, {14, 22}}, 2.0f),
                                    Polyline({{9, 10}, {14, 14}, {19, 10}}, 2.0f));
    Material ink = transmuted ? Material{Ramp::Fire, 0.7f, 0.4f, 0.0f, 2.0f, 0.3f, 622}
                              : Material{Ramp::Grey, 0.1f, 0.3f, 0.0f, 2.0f, 0.0f, 623};
    PaintRelief(c, c.Bounds(), rune, ink, 1.0f, !transmuted);
    return c;
}
