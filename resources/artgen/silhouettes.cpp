/*
 * Returns the signed distance field of each item outline, built from shapes.cpp primitives and
 * combinators. Every coordinate is a fraction of w or h, except a few fixed pixel radii and
 * thicknesses. The functions keep no state; the caller samples the returned field to paint it.
 */
#include "resources/artgen/silhouettes.h"

// Shapes are laid out in fractions of the slot so they follow its size.

Field SwordShape(float w, float h) {
    // The blade comes to a point at 6% of the height, is widest at 16% and ends at 68%, where the
    // guard (68-72%) starts, then the grip to 87% and the pommel centred at 90%.
    float cx = w * 0.5f;
    Field blade = Polygon({{cx, h * 0.06f},
                           {cx + w * 0.09f, h * 0.16f},
                           {cx + w * 0.08f, h * 0.68f},
                           {cx - w * 0.08f, h * 0.68f},
                           {cx - w * 0.09f, h * 0.16f}});
    Field guard = Box(w * 0.2f, h * 0.68f, w * 0.8f, h * 0.72f, 1.5f);
    Field grip = Box(cx - w * 0.05f, h * 0.72f, cx + w * 0.05f, h * 0.87f, 1.0f);
    Field pommel = Circle(cx, h * 0.9f, w * 0.075f);
    return Union(Union(blade, guard), Union(grip, pommel));
}

Field HelmShape(float w, float h) {
    float cx = w * 0.5f;
    // The circle is clipped to the upper 56%, leaving a dome that the cheek guards overlap from
    // 45%.
    Field dome = Intersect(Circle(cx, h * 0.5f, w * 0.34f), Box(0, 0, w, h * 0.56f));
    Field cheeks = Box(cx - w * 0.34f, h * 0.45f, cx + w * 0.34f, h * 0.86f, 3.0f);
    Field slit = Box(cx - w * 0.26f, h * 0.52f, cx + w * 0.26f, h * 0.6f);
    Field nose = Box(cx - w * 0.04f, h * 0.5f, cx + w * 0.04f, h * 0.8f);
    Field crest = Box(cx - w * 0.03f, h * 0.1f, cx + w * 0.03f, h * 0.3f);
    // Removing the nose bar from the slit leaves two eye openings cut from dome and cheeks; the
    // crest is added last so nothing is cut from it.
    return Union(Subtract(Union(dome, cheeks), Subtract(slit, nose)), crest);
}

Field GloveShape(float w, float h) {
    Field palm = Box(w * 0.3f, h * 0.38f, w * 0.7f, h * 0.74f, 4.0f);
    Field cuff = Box(w * 0.26f, h * 0.72f, w * 0.74f, h * 0.92f, 2.0f);
    Field hand = Union(palm, cuff);
    // Four fingers at 35% to 65% of the width; the middle two reach up to 10%, the outer two to
    // 16%, and all run down to 45%, into the palm.
    for (int i = 0; i < 4; ++i) {
        float x = w * (0.35f + 0.1f * float(i));
        float top = h * (i == 1 || i == 2 ? 0.1f : 0.16f);
        hand = Union(hand, Segment({x, top}, {x, h * 0.45f}, w * 0.085f));
    }
    // The thumb slants up and out from the palm's left side.
    return Union(hand, Segment({w * 0.3f, h * 0.6f}, {w * 0.17f, h * 0.38f}, w * 0.09f));
}

Field AmuletShape(float w, float h) {
    // A V of chain from both top corners down to 55% of the height, 1.2 px thick at any slot size,
    // meeting the pendant centred at 68%.
    Field chain =
        Polyline({{w * 0.12f, h * 0.05f}, {w * 0.5f, h * 0.55f}, {w * 0.88f, h * 0.05f}}, 1.2f);
    Field pendant = Circle(w * 0.5f, h * 0.68f, w * 0.22f);
    return Union(chain, pendant);
}

Field RingShape(float w, float h) {
    // A band 0.12 w wide between the two radii, with the stone above it.
    Field band =
        Subtract(Circle(w * 0.5f, h * 0.58f, w * 0.32f), Circle(w * 0.5f, h * 0.58f, w * 0.2f));
    Field stone = Circle(w * 0.5f, h * 0.24f, w * 0.16f);
    return Union(band, stone);
}

Field ArmorShape(float w, float h) {
    // Twelve corners trace the shoulders, sleeves and body, with a neck dip to 12% between 42% and
    // 58% of the width.
    return Polygon({{w * 0.3f, h * 0.06f},
                    {w * 0.42f, h * 0.12f},
                    {w * 0.58f, h * 0.12f},
                    {w * 0.7f, h * 0.06f},
                    {w * 0.94f, h * 0.18f},
                    {w * 0.88f, h * 0.42f},
                    {w * 0.76f, h * 0.4f},
                    {w * 0.74f, h * 0.9f},
                    {w * 0.26f, h * 0.9f},
                    {w * 0.24f, h * 0.4f},
                    {w * 0.12f, h * 0.42f},
                    {w * 0.06f, h * 0.18f}});
}

Field BeltShape(float w, float h) {
    Field band = Box(w * 0.06f, h * 0.3f, w * 0.94f, h * 0.7f, 2.0f);
    // The band covers the buckle's opening, so the buckle shows as tabs above and below the band,
    // 15-30% and 70-85% of the height.
    Field buckle = Subtract(Box(w * 0.4f, h * 0.15f, w * 0.6f, h * 0.85f, 1.5f),
                            Box(w * 0.45f, h * 0.3f, w * 0.55f, h * 0.7f));
    return Union(band, buckle);
}

Field BootShape(float w, float h) {
    // The shaft runs from 10% down to 58%, then the foot reaches right to a toe at 90% of the
    // width, the sole along 88% of the height.
    return Polygon({{w * 0.3f, h * 0.1f},
                    {w * 0.62f, h * 0.1f},
                    {w * 0.62f, h * 0.58f},
                    {w * 0.86f, h * 0.7f},
                    {w * 0.9f, h * 0.88f},
                    {w * 0.22f, h * 0.88f},
                    {w * 0.24f, h * 0.55f}});
}
