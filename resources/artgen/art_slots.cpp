// Empty equipment slots show a faint outline of what belongs there, as in the game.

#include "resources/artgen/art_catalog.h"
#include "resources/artgen/font.h"
#include "resources/artgen/paint.h"
#include "resources/artgen/silhouettes.h"

namespace {

using ShapeFn = Field (*)(float w, float h);

// Paints a sunk grey well over the whole slot, then the item outline from shape 2 pixels in. Both
// materials share the seed and differ only in their levels.
Canvas SlotPicture(int w, int h, ShapeFn shape, uint32_t seed) {
    Canvas c(w, h);
    Rect all = c.Bounds();
    PaintRelief(c, all, Box(0, 0, float(w), float(h)),
                Material{Ramp::Grey, 0.07f, 0.25f, 0.04f, 2.0f, 0.0f, seed}, 2.0f, true);
    Field item = shape(float(w), float(h));
    PaintRelief(c, all.Inset(2), item, Material{Ramp::Grey, 0.15f, 0.22f, 0.02f, 2.0f, 0.0f, seed},
                2.0f);
    return c;
}

Sprite SlotSprite(const char* name, std::initializer_list<std::tuple<int, int, ShapeFn>> frames) {
    Sprite sprite{name, {}};
    // Seeds restart at 301 for each sprite and rise by one per frame, so INV2X2's glove gets 301
    // and its helm 302.
    uint32_t seed = 301;
    for (const auto& [w, h, shape] : frames)
        sprite.Frames.push_back({SlotPicture(w, h, shape, seed++), 0, 0});
    return sprite;
}

// The frame around a weapon slot with the two weapon-set tabs above it; the slot itself
// stays see-through. The second set's tab is lit: the game shows this picture only then.
Canvas WeaponSwapFrame(uint32_t seed) {
    // The outer box starts at row 20, 5 rows above the slot. The hole {5, 25, 55, 112} leaves a
    // 5-pixel iron band on the left, right and bottom.
    constexpr int kW = 65, kH = 142, kSlotX = 5, kSlotY = 25, kSlotW = 55, kSlotH = 112;
    Canvas c(kW, kH);
    Field outer = Box(0, float(kSlotY - 5), float(kW), float(kH), 3.0f);
    Field hole = Box(float(kSlotX), float(kSlotY), float(kSlotX + kSlotW), float(kSlotY + kSlotH));
    Material iron = kIron;
    iron.Seed = seed;
    PaintRelief(c, c.Bounds(), Subtract(outer, hole), iron, 2.5f);
    PaintRelief(c, c.Bounds(), Outline(Subtract(outer, hole), 1.0f), kGold, 0.8f);
    for (int set = 0; set < 2; ++set) {
        bool active = set == 1;
        // Set 0's tab is {2, 4, 30, 18} and set 1's is {33, 0, 30, 22}. Both end at row 22,
        // overlapping the frame's top edge at row 20.
        Rect tab{2 + set * 31, active ? 0 : 4, 30, active ? 22 : 18};
        Field shape =
            Box(float(tab.X), float(tab.Y), float(tab.Right()), float(tab.Bottom()), 4.0f);
        PaintRelief(
            c, tab, shape,
            Material{Ramp::Grey, active ? 0.36f : 0.17f, 0.35f, 0.05f, 2.0f, 0.0f, seed + 1}, 2.5f);
        PaintRelief(c, tab, Outline(shape, 1.5f), active ? kGold : kIron, 0.8f);
        DrawLabelCentered(c, tab.X + tab.W / 2, tab.Y + (active ? 8 : 6), active ? "II" : "I",
                          active ? Ramp::Gold : Ramp::Grey, active ? 0.75f : 0.45f);
    }
    return c;
}

} // namespace

// Seeds 311 and 313 keep the two swap frames' materials apart, because each frame also uses seed +
// 1 for its tabs.
std::vector<Sprite> SlotSprites() {
    return {
        SlotSprite("INV2X3W", {{55, 112, SwordShape}}),
        SlotSprite("INV2X2", {{54, 53, GloveShape}, {54, 51, HelmShape}}),
        SlotSprite("INV1X1", {{23, 24, AmuletShape}, {23, 24, RingShape}}),
        SlotSprite("INV2X3A", {{56, 82, ArmorShape}}),
        SlotSprite("INV2X1", {{52, 25, BeltShape}}),
        SlotSprite("INV2X2B", {{54, 52, BootShape}}),
        {"INVSWAP", {{WeaponSwapFrame(311), 0, 0}, {WeaponSwapFrame(313), 0, 0}}},
    };
}
