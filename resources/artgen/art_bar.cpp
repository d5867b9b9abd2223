// The control bar at the bottom of the screen and what sits in it. The bar is painted
// whole at each resolution and cut into the pieces the layout places side by side; its
// middle is lower than its ends, which tower up around the orbs.

#include "resources/artgen/art_catalog.h"
#include "resources/artgen/font.h"
#include "resources/artgen/icons.h"
#include "resources/artgen/noise.h"
#include "resources/artgen/paint.h"

#include <cmath>

namespace {

constexpr int kBarH = 104;     // end pieces: the orbs stand 93 pixels above the bar's foot
constexpr int kMiddleTop = 52; // the middle pieces are 52 pixels high
// With kOrbTop 11 and kBarH 104, the orb spans rows 11..90 and its centre sits at row 51.
constexpr int kOrbSize = 80;
constexpr int kOrbTop = 11; // orbs end 13 pixels above the bar's foot

// PieceWidths must add up to Width, because BarSprite cuts pieces left to right and PaintBar
// places the right tower at Width minus the last width. For example, 165+128+128+102+117 = 640 and
// 165+128+128+128+134+117 = 800.
struct BarLayout {
    int Width;
    std::vector<int> PieceWidths;
    int RightOrbX;            // left edge of the right orb
    int RightSkillX;          // left edge of the right skill icon
    int RunX;                 // left edge of the run button
    int BeltX;                // left edge of the belt's potion row
    std::vector<int> LevelXs; // level buttons that sit in the bar
};

// The right orb sits 6 pixels inside the last piece in both layouts: 640-117 = 523 against 529,
// and 800-117 = 683 against 689. This mirrors the left orb at 29 in a 165-wide first piece.
const BarLayout kBar640{640, {165, 128, 128, 102, 117}, 529, 475, 175, 341, {}};
const BarLayout kBar800{800, {165, 128, 128, 128, 134, 117}, 689, 635, 255, 421, {206, 563}};

// A stone tower carrying an orb's ring.
void PaintOrbTower(Canvas& c, int orbX, const Rect& tower) {
    Material stone = kStone;
    stone.Base = 0.24f;
    // Seeding with orbX gives the left and right towers different seeds.
    stone.Seed = uint32_t(orbX);
    float cx = float(orbX) + kOrbSize / 2.0f, cy = float(kOrbTop) + kOrbSize / 2.0f;
    // The box begins 24 rows below the tower's top, so the top is shaped by the circle of radius
    // 50 around the orb centre (51 - 50 = row 1). Both the body and its gold outline are
    // intersected with the tower's box, so nothing spills past the piece.
    Field body =
        Union(BoxOf({tower.X, tower.Y + 24, tower.W, tower.H - 24}, 4.0f), Circle(cx, cy, 50.0f));
    PaintRelief(c, tower.Inset(-10), Intersect(body, BoxOf(tower)), stone, 4.0f);
    PaintRelief(c, tower.Inset(-10), Intersect(Outline(body, 2.0f), BoxOf(tower)), kGold, 1.0f);
    // The ring covers radii 40..46, and the studs at radius 43 sit on its middle. The angles start
    // at 0.785 rad and step by 1.5708, which places the studs on the four diagonals.
    Field ring = Subtract(Circle(cx, cy, 46.0f), Circle(cx, cy, 40.0f));
    PaintRelief(c, tower.Inset(-10), ring, kGold, 3.0f);
    // Radius 40 is half of kOrbSize, so the dark well is exactly the orb sprite's size.
    PaintRelief(c, tower.Inset(-10), Circle(cx, cy, 40.0f),
                Material{Ramp::Grey, 0.04f, 0.2f, 0.02f, 2.0f, 0.0f, 401}, 6.0f, true);
    for (int i = 0; i < 4; ++i) {
        float angle = 0.785f + 1.5708f * float(i);
        PaintStud(c, cx + std::cos(angle) * 43.0f, cy + std::sin(angle) * 43.0f, 2.5f, kIron);
    }
}

void PaintSocketWell(Canvas& c, const Rect& r) {
    PaintRelief(c, r.Inset(-3), Subtract(BoxOf(r.Inset(-3), 3.0f), BoxOf(r)), kIron, 1.5f);
    PaintWell(c, r, 0.04f);
}

void PaintBeltSlots(Canvas& c, int x) {
    for (int i = 0; i < 4; ++i) {
        // Slots are 28 wide and 31 apart, leaving 3-pixel gaps. They cover rows 66..95. With BeltX
        // 341 the slots start at 343, 374, 405 and 436.
        Rect slot{x + i * 31 + 2, kMiddleTop + 14, 28, 30};
        PaintSocketWell(c, slot);
    }
}

// The middle masonry is painted first, so the towers and wells painted afterwards cover it. The
// gold strip on rows 52..57 runs from -10 to Width+10, so its left and right edges fall outside
// the canvas.
Canvas PaintBar(const BarLayout& layout) {
    Canvas c(layout.Width, kBarH);
    Rect middle{0, kMiddleTop, layout.Width, kBarH - kMiddleTop};
    Masonry stone;
    stone.Stone = kStone;
    stone.Stone.Base = 0.22f;
    stone.BlockW = 36;
    stone.BlockH = 17;
    PaintMasonry(c, middle, stone);
    PaintRelief(c, {0, kMiddleTop, layout.Width, 8},
                Box(-10, float(kMiddleTop), float(layout.Width) + 10, float(kMiddleTop) + 6, 0.0f),
                kGold, 3.0f);
    PaintShadow(c, {0, kMiddleTop + 6, layout.Width, 6},
                Box(-10, float(kMiddleTop + 6), float(layout.Width + 10), float(kMiddleTop + 7)),
                5.0f, 4.0f);
    // The experience line runs along the top of the middle.
    Rect experience{170, kMiddleTop + 8, layout.Width - 340, 3};
    // The line spans x from 170 to Width-170, which is 300 pixels wide at 640 and 460 at 800.
    c.Fill(experience, Shade(Ramp::Grey, 0.03f));
    PaintOrbTower(c, 29, {0, 0, layout.PieceWidths.front(), kBarH});
    int lastX = layout.Width - layout.PieceWidths.back();
    PaintOrbTower(c, layout.RightOrbX, {lastX, 0, layout.PieceWidths.back(), kBarH});
    // The skill wells end flush with the tower pieces. 117+48 = 165 is the first piece's width,
    // and 475+48 = 523 and 635+48 = 683 are where the last piece starts.
    for (int skillX : {117, layout.RightSkillX})
        PaintSocketWell(c, {skillX, kBarH - 48, 48, 48});
    PaintSocketWell(c, {layout.RunX, kBarH - 30, 16, 20});
    // The stamina bar begins 22 pixels right of the 16-wide run button, on rows 78..87.
    Rect stamina{layout.RunX + 22, kBarH - 26, 90, 10};
    PaintSocketWell(c, stamina);
    PaintGradient(c, stamina.Inset(1), Ramp::Gold, 0.55f, 0.3f, 0.04f, 402);
    // LevelXs is empty for 640, so only the 800 bar gets level buttons, which are 30x30 on rows
    // 66..95.
    for (int levelX : layout.LevelXs)
        PaintSocketWell(c, {levelX, kBarH - 38, 30, 30});
    PaintBeltSlots(c, layout.BeltX);
    return c;
}

Sprite BarSprite(const char* name, const BarLayout& layout) {
    Canvas bar = PaintBar(layout);
    Sprite sprite{name, {}};
    int x = 0;
    for (int width : layout.PieceWidths) {
        // Each piece is only as tall as what is painted in it.
        Rect content = bar.ContentBox({x, 0, width, kBarH});
        Rect piece{x, content.Y, width, kBarH - content.Y};
        sprite.Frames.push_back({bar.Crop(piece), 0, 0});
        x += width;
    }
    return sprite;
}

// A glass sphere of liquid: dark at its rim, lit from the top left, with a brighter
// surface line a little below the top.
Canvas PaintOrb(Ramp liquid, uint32_t seed) {
    Canvas c(kOrbSize, kOrbSize);
    // r is 39.5, so a pixel centre on the outer column gives a distance of exactly 1 and is
    // skipped. For x = 0: (0.5-40)/39.5 = -1.
    float r = kOrbSize / 2.0f - 0.5f;
    for (int y = 0; y < kOrbSize; ++y)
        for (int x = 0; x < kOrbSize; ++x) {
            float dx = (float(x) + 0.5f - kOrbSize / 2.0f) / r;
            float dy = (float(y) + 0.5f - kOrbSize / 2.0f) / r;
            float d2 = dx * dx + dy * dy;
            if (d2 >= 1.0f) continue;
            // z is the height on a unit sphere. lit is its dot product with the light direction
            // (-0.45, -0.55, 0.7). At the centre, level is 0.18+0.35+0.12 = 0.65 plus up to 0.09
            // of swirl. Towards the rim, z and lit shrink and the level falls towards 0.18.
            float z = std::sqrt(1.0f - d2);
            float lit = std::max(0.0f, -0.45f * dx - 0.55f * dy + 0.7f * z);
            // Adding half of y to x slants the noise streaks.
            float swirl = Fractal(float(x) + float(y) * 0.5f, float(y), 14.0f, seed, 3);
            float level = 0.18f + 0.5f * lit + 0.18f * (swirl - 0.5f) + 0.12f * z;
            Put(c, x, y, liquid, level);
        }
    return c;
}

// A glint for the orb whose top-left corner lies at (orbX, orbY) in a w x h picture.
Canvas PaintGlint(int w, int h, int orbX, int orbY) {
    Canvas c(w, h);
    // The overlays use 82x88 with orbX 1 and 80x84 with orbX -1, so the glint centre lands at
    // column 41 or 39 and row 40.
    float cx = float(orbX) + kOrbSize / 2.0f, cy = float(orbY) + kOrbSize / 2.0f;
    Field orb = Circle(cx, cy, 39.0f);
    // A thin crescent of reflected light along the upper left of the glass.
    Field crescent = Intersect(Subtract(orb, Circle(cx + 2.0f, cy + 3.0f, 38.0f)),
                               Box(cx - 40.0f, cy - 40.0f, cx + 12.0f, cy + 8.0f));
    PaintFlat(c, c.Bounds(), crescent, Ramp::Grey, 0.55f);
    PaintFlat(c, c.Bounds(), Ellipse(cx - 15.0f, cy - 20.0f, 9.0f, 5.0f), Ramp::Grey, 0.8f);
    PaintFlat(c, c.Bounds(), Circle(cx - 19.0f, cy - 21.0f, 2.5f), Ramp::Grey, 0.97f);
    return c;
}

using IconFn = std::function<Field(float cx, float cy, float size)>;

struct SkillIcon {
    Ramp Tone;
    IconFn Symbol;
};

// The icon is 48x48, the size of the bar's skill wells. The symbol is drawn 30 wide about (24,
// 24), so h is 15 in the shape functions. The frame's inner shadow comes from the band between the
// whole icon and a rounded box at 6..42.
Canvas PaintSkill(const SkillIcon& icon, uint32_t seed) {
    Canvas c(48, 48);
    Rect all = c.Bounds();
    PaintGradient(c, all, icon.Tone, 0.42f, 0.12f, 0.06f, seed);
    PaintShadow(c, all, Subtract(Box(0, 0, 48, 48), Box(6, 6, 42, 42, 6.0f)), 4.0f, 6.0f);
    Field symbol = icon.Symbol(24.0f, 24.0f, 30.0f);
    PaintShadow(c, all, Translate(symbol, 2.0f, 2.0f), 8.0f, 2.0f);
    PaintRelief(c, all, symbol, Material{icon.Tone, 0.78f, 0.5f, 0.0f, 2.0f, 0.2f, seed}, 2.0f);
    PaintFrame(c, all, 3.0f, kGold, 2.0f);
    return c;
}

Field Flame(float cx, float cy, float s) {
    // The circle at cy+0.45h with radius 0.55h reaches down exactly to cy+h, the polygon's bottom
    // point.
    float h = s * 0.5f;
    return Union(Polygon({{cx, cy - h},
                          {cx + h * 0.6f, cy + h * 0.1f},
                          {cx + h * 0.45f, cy + h * 0.7f},
                          {cx, cy + h},
                          {cx - h * 0.45f, cy + h * 0.7f},
                          {cx - h * 0.6f, cy + h * 0.1f}}),
                 Circle(cx, cy + h * 0.45f, h * 0.55f));
}

Field Bolt(float cx, float cy, float s) {
    float h = s * 0.5f;
    return Polygon({{cx + h * 0.2f, cy - h},
                    {cx - h * 0.5f, cy + h * 0.1f},
                    {cx - h * 0.02f, cy + h * 0.1f},
                    {cx - h * 0.25f, cy + h},
                    {cx + h * 0.5f, cy - h * 0.15f},
                    {cx + h * 0.05f, cy - h * 0.15f}});
}

Field Crystal(float cx, float cy, float s) {
    float h = s * 0.5f;
    Field star = Segment({cx, cy - h}, {cx, cy + h}, s * 0.14f);
    // (0.87, 0.5) is roughly the unit vector at 30 degrees. With the vertical bar, the three
    // segments cross at the centre 60 degrees apart.
    star = Union(
        star, Segment({cx - h * 0.87f, cy - h * 0.5f}, {cx + h * 0.87f, cy + h * 0.5f}, s * 0.14f));
    return Union(
        star, Segment({cx - h * 0.87f, cy + h * 0.5f}, {cx + h * 0.87f, cy - h * 0.5f}, s * 0.14f));
}

Field Drop(float cx, float cy, float s) {
    float h = s * 0.5f;
    return Union(
        Circle(cx, cy + h * 0.3f, h * 0.6f),
        Polygon({{cx, cy - h}, {cx + h * 0.55f, cy + h * 0.2f}, {cx - h * 0.55f, cy + h * 0.2f}}));
}

Field Shield(float cx, float cy, float s) {
    float h = s * 0.5f;
    return Polygon({{cx - h * 0.8f, cy - h * 0.9f},
                    {cx + h * 0.8f, cy - h * 0.9f},
                    {cx + h * 0.8f, cy},
                    {cx, cy + h},
                    {cx - h * 0.8f, cy}});
}

Field Sword(float cx, float cy, float s) {
    float h = s * 0.5f;
    // The blade runs from lower left to upper right. A shorter bar across it near the lower end
    // forms the guard, and a small circle caps the pommel.
    return Union(
        Union(Segment({cx - h * 0.8f, cy + h * 0.8f}, {cx + h * 0.85f, cy - h * 0.85f}, s * 0.14f),
              Segment({cx - h * 0.75f, cy + h * 0.2f}, {cx - h * 0.2f, cy + h * 0.75f}, s * 0.12f)),
        Circle(cx - h * 0.85f, cy + h * 0.85f, s * 0.08f));
}

Field Star(float cx, float cy, float s) {
    // Points alternate between the outer radius h and inner points scaled from in = 0.4h, giving
    // five tips.
    float h = s * 0.5f, in = h * 0.4f;
    return Polygon({{cx, cy - h},
                    {cx + in * 0.6f, cy - in * 0.8f},
                    {cx + h * 0.95f, cy - h * 0.3f},
                    {cx + in, cy + in * 0.3f},
                    {cx + h * 0.6f, cy + h * 0.8f},
                    {cx, cy + in},
                    {cx - h * 0.6f, cy + h * 0.8f},
                    {cx - in, cy + in * 0.3f},
                    {cx - h * 0.95f, cy - h * 0.3f},
                    {cx - in * 0.6f, cy - in * 0.8f}});
}

Sprite SkillSprite() {
    const SkillIcon icons[] = {
        {Ramp::Grey, Sword},
        {Ramp::Fire, Flame},
        {Ramp::Blue, Bolt},
        {Ramp::Blue, Crystal},
        {Ramp::Green, Drop},
        {Ramp::Gold, [](float x, float y, float s) { return PlusIcon(x, y, s); }},
        {Ramp::Brown, Shield},
        {Ramp::Red, [](float x, float y, float s) { return ArrowIcon(x, y, s, 1, -1); }},
        {Ramp::Violet, Star},
    };
    Sprite sprite{"SKILLS", {}};
    uint32_t seed = 421;
    for (const SkillIcon& icon : icons)
        sprite.Frames.push_back({PaintSkill(icon, seed++), 0, 0});
    return sprite;
}

Sprite BeltSprite() {
    Canvas c(125, 32);
    PaintRelief(c, c.Bounds(), Box(0, 0, 125, 32, 2.0f), kIron, 2.0f);
    for (int i = 0; i < 4; ++i)
        PaintWell(c, {3 + i * 30 + 1, 3, 28, 26}, 0.05f);
    return {"BELT", {{c, 0, 0}}};
}

} // namespace

std::vector<Sprite> BarSprites() {
    Sprite orbs{"ORB", {}};
    uint32_t seed = 411;
    // The four orb liquids get seeds 411 to 414 in the order listed.
    for (Ramp liquid : {Ramp::Red, Ramp::Blue, Ramp::Green, Ramp::Violet})
        orbs.Frames.push_back({PaintOrb(liquid, seed++), 0, 0});
    Sprite overlays{"OVERLAY",
                    {{PaintGlint(82, 88, 1, 0), 0, 0}, {PaintGlint(80, 84, -1, 0), 0, 0}}};
    // The two bars are named per layout: BARC is cut from the 640 layout and BARE from the 800
    // one.
    return {BarSprite("BARC", kBar640),
            BarSprite("BARE", kBar800),
            orbs,
            overlays,
            SkillSprite(),
            BeltSprite()};
}
