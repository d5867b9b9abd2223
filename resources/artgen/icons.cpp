/*
 * Builds symbol outlines as shape Fields, without painting anything. Each function places Circle,
 * Segment, Polygon, Box, Ellipse and Polyline primitives relative to (cx, cy), mostly in units of
 * the half-size h, and joins them with Union or removes parts with Subtract. The caller renders
 * the result.
 */
#include "resources/artgen/icons.h"

#include <cmath>

Field CoinIcon(float cx, float cy, float size) {
    float r = size * 0.5f;
    // A groove is cut between 0.45r and 0.62r, leaving a solid centre and an outer band; for size
    // 20 the groove runs from radius 4.5 to 6.2.
    return Subtract(Circle(cx, cy, r),
                    Subtract(Circle(cx, cy, r * 0.62f), Circle(cx, cy, r * 0.45f)));
}

Field ArrowIcon(float cx, float cy, float size, float dx, float dy) {
    float length = std::hypot(dx, dy);
    // (ux, uy) is the unit direction and (px, py) is that direction turned a quarter turn; for dx
    // = 1, dy = 0 the tip is at cx + h and the head spreads vertically.
    float ux = dx / length, uy = dy / length, px = -uy, py = ux;
    float h = size * 0.5f;
    Vec2 tip{cx + ux * h, cy + uy * h};
    Vec2 tail{cx - ux * h, cy - uy * h};
    // The shaft ends slightly ahead of centre, at the neck, where the triangular head's base spans
    // 0.8h on each side.
    Vec2 neck{cx + ux * h * 0.1f, cy + uy * h * 0.1f};
    Field shaft = Segment(tail, neck, size * 0.28f);
    Field head = Polygon({tip,
                          {neck.X + px * h * 0.8f, neck.Y + py * h * 0.8f},
                          {neck.X - px * h * 0.8f, neck.Y - py * h * 0.8f}});
    return Union(shaft, head);
}

Field HammerIcon(float cx, float cy, float size) {
    float h = size * 0.5f;
    Field handle =
        Segment({cx - h * 0.8f, cy + h * 0.8f}, {cx + h * 0.3f, cy - h * 0.3f}, size * 0.16f);
    // The head lies across the handle's end.
    Field head = Polygon({{cx - h * 0.05f, cy - h * 0.95f},
                          {cx + h * 0.35f, cy - h * 0.55f},
                          {cx + h * 0.95f, cy + h * 0.05f},
                          {cx + h * 0.55f, cy + h * 0.45f},
                          {cx - h * 0.45f, cy - h * 0.55f}});
    return Union(handle, head);
}

Field AnvilIcon(float cx, float cy, float size) {
    float h = size * 0.5f;
    // A single outline, with its top edge at cy - 0.3h and its base at cy + 0.55h.
    return Polygon({{cx - h, cy - h * 0.3f},
                    {cx + h * 0.9f, cy - h * 0.3f},
                    {cx + h * 0.5f, cy + h * 0.05f},
                    {cx + h * 0.25f, cy + h * 0.1f},
                    {cx + h * 0.45f, cy + h * 0.55f},
                    {cx - h * 0.45f, cy + h * 0.55f},
                    {cx - h * 0.25f, cy + h * 0.1f},
                    {cx - h * 0.55f, cy + h * 0.0f}});
}

Field CrossIcon(float cx, float cy, float size) {
    float h = size * 0.42f;
    return Union(Segment({cx - h, cy - h}, {cx + h, cy + h}, size * 0.22f),
                 Segment({cx - h, cy + h}, {cx + h, cy - h}, size * 0.22f));
}

Field PlusIcon(float cx, float cy, float size) {
    float h = size * 0.45f, w = size * 0.14f;
    // Both arms are 0.9 size long and 0.28 size thick, with corners rounded by one pixel.
    return Union(Box(cx - w, cy - h, cx + w, cy + h, 1.0f),
                 Box(cx - h, cy - w, cx + h, cy + w, 1.0f));
}

Field ChevronsIcon(float cx, float cy, float size, int count) {
    float h = size * 0.5f, step = size * 0.36f;
    // The chevrons are centred on cx: for count 3, they sit at cx - step, cx and cx + step.
    float start = cx - step * float(count - 1) * 0.5f;
    // When count is zero or less, the loop does not run and this zero-width segment at the origin
    // is returned.
    Field all = Segment({0, 0}, {0, 0}, 0.0f);
    for (int i = 0; i < count; ++i) {
        float x = start + step * float(i);
        Field chevron = Polyline(
            {{x - h * 0.35f, cy - h * 0.7f}, {x + h * 0.35f, cy}, {x - h * 0.35f, cy + h * 0.7f}},
            size * 0.2f);
        all = i == 0 ? chevron : Union(all, chevron);
    }
    return all;
}

Field PouchIcon(float cx, float cy, float size) {
    float h = size * 0.5f;
    // The body is an ellipse set below centre, with a narrow neck box and a trapezoid of flaps on
    // top.
    Field body = Ellipse(cx, cy + h * 0.28f, h * 0.72f, h * 0.62f);
    Field neck = Box(cx - h * 0.22f, cy - h * 0.55f, cx + h * 0.22f, cy - h * 0.1f);
    Field flaps = Polygon({{cx - h * 0.55f, cy - h * 0.95f},
                           {cx + h * 0.55f, cy - h * 0.95f},
                           {cx + h * 0.2f, cy - h * 0.5f},
                           {cx - h * 0.2f, cy - h * 0.5f}});
    return Union(Union(body, neck), flaps);
}

Field CoinStackIcon(float cx, float cy, float size) {
    float h = size * 0.5f;
    Field stack = Box(cx - h * 0.9f, cy + h * 0.55f, cx + h * 0.1f, cy + h * 0.85f, 1.5f);
    // Each box is 0.3h tall and 0.34h above the one before, leaving a 0.04h gap; for i = 1 the top
    // is at cy + 0.21h.
    for (int i = 1; i < 4; ++i) {
        float top = cy + h * (0.55f - 0.34f * float(i));
        stack = Union(stack, Box(cx - h * 0.9f, top, cx + h * 0.1f, top + h * 0.3f, 1.5f));
    }
    // A coin overlaps the stack at the lower right.
    return Union(stack, CoinIcon(cx + h * 0.5f, cy + h * 0.35f, h * 0.85f));
}
