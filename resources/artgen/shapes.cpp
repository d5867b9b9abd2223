/*
 * Builds shapes as signed distance closures that capture their parameters by value. Primitives
 * measure distance to a circle, box, segment, polyline, polygon or ellipse; combinators wrap one
 * or two fields and merge their results with min and max. Nothing is computed until a field is
 * called, and each call runs its whole tree of closures.
 */
#include "resources/artgen/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

Field Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// The half sizes shrink by round and round is taken off again, which rounds the corners with that
// radius. For 0..10 with round 2 the half size is 3; the point (5, -1) gives dy = 3, so 3 - 2 = 1,
// one pixel above the top.
Field Box(float left, float top, float right, float bottom, float round) {
    float cx = (left + right) * 0.5f, cy = (top + bottom) * 0.5f;
    float hx = (right - left) * 0.5f - round, hy = (bottom - top) * 0.5f - round;
    return [=](float x, float y) {
        float dx = std::abs(x - cx) - hx, dy = std::abs(y - cy) - hy;
        float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
        return outside + std::min(std::max(dx, dy), 0.0f) - round;
    };
}

namespace {

// Distance to the nearest point of segment ab, its projection clamped to 0..1; a zero-length
// segment measures to a.
float SegmentDistance(Vec2 a, Vec2 b, float x, float y) {
    float vx = b.X - a.X, vy = b.Y - a.Y, px = x - a.X, py = y - a.Y;
    float length = vx * vx + vy * vy;
    float t = length > 0 ? std::clamp((px * vx + py * vy) / length, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - vx * t, py - vy * t);
}

} // namespace

Field Segment(Vec2 a, Vec2 b, float thickness) {
    return [=](float x, float y) { return SegmentDistance(a, b, x, y) - thickness * 0.5f; };
}

// Unsigned: the distance to the nearest segment, less half the thickness. With fewer than two
// points it stays at 1e9, outside everywhere.
Field Polyline(std::initializer_list<Vec2> points, float thickness) {
    std::vector<Vec2> p(points);
    return [p, thickness](float x, float y) {
        float best = 1e9f;
        for (std::size_t i = 1; i < p.size(); ++i)
            best = std::min(best, SegmentDistance(p[i - 1], p[i], x, y));
        return best - thickness * 0.5f;
    };
}

// The magnitude is the distance to the nearest edge, the sign the even-odd count of edges crossed
// by a ray to the right. The division runs only for an edge that straddles y, so its two Y values
// differ.
Field Polygon(std::initializer_list<Vec2> points) {
    std::vector<Vec2> p(points);
    return [p](float x, float y) {
        float best = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            best = std::min(best, SegmentDistance(p[j], p[i], x, y));
            if ((p[i].Y > y) != (p[j].Y > y) &&
                x < (p[j].X - p[i].X) * (y - p[i].Y) / (p[j].Y - p[i].Y) + p[i].X)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

// Distance in the unit circle's units, scaled by the smaller radius.
Field Ellipse(float cx, float cy, float rx, float ry) {
    // Scaled circle distance: exact enough for shading at these sizes.
    float scale = std::min(rx, ry);
    return [=](float x, float y) {
        float nx = (x - cx) / rx, ny = (y - cy) / ry;
        return (std::hypot(nx, ny) - 1.0f) * scale;
    };
}

Field Union(Field a, Field b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::min(a(x, y), b(x, y));
    };
}

Field Subtract(Field a, Field b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::max(a(x, y), -b(x, y));
    };
}

Field Intersect(Field a, Field b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::max(a(x, y), b(x, y));
    };
}

// Negative only while -thickness < d < 0, the band just inside the edge.
Field Outline(Field shape, float thickness) {
    return [shape = std::move(shape), thickness](float x, float y) {
        float d = shape(x, y);
        return std::max(d, -d - thickness);
    };
}

// Sampling at (x - dx, y - dy) moves the shape by +dx, +dy.
Field Translate(Field shape, float dx, float dy) {
    return [shape = std::move(shape), dx, dy](float x, float y) { return shape(x - dx, y - dy); };
}
