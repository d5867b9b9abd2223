#pragma once

#include <functional>
#include <initializer_list>

// Shapes as signed distance fields in pixel units: negative inside, positive outside.
// Pixel (x, y) is sampled at its centre (x + 0.5, y + 0.5).
using Field = std::function<float(float x, float y)>;

struct Vec2 {
    float X = 0, Y = 0;
};

Field Circle(float cx, float cy, float r);
Field Box(float left, float top, float right, float bottom, float round = 0.0f);
Field Segment(Vec2 a, Vec2 b, float thickness);
Field Polyline(std::initializer_list<Vec2> points, float thickness);
// A closed convex or concave polygon (even-odd filling).
Field Polygon(std::initializer_list<Vec2> points);
Field Ellipse(float cx, float cy, float rx, float ry);

Field Union(Field a, Field b);
Field Subtract(Field a, Field b);
Field Intersect(Field a, Field b);
// The band of width thickness around a shape's outline, inside it.
Field Outline(Field shape, float thickness);
Field Translate(Field shape, float dx, float dy);
