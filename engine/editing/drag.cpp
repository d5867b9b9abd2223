/*
 * Turns pointer positions into drags of a table part. ClassifyPoint finds the grab band under a
 * point and what a press there may drag once the prevent options apply. ApplyDrag then moves or
 * resizes the part from the edges saved at the press, shifted by the pointer's offset. Edges are
 * computed in 64 bits and saturated back to int32, so edges near the int32 limits do not wrap. A
 * slot is resized at most 255 pixels wide or high, and its Width and Height are then derived from
 * its new edges.
 */
#include "engine/editing/drag.h"

#include <algorithm>

#include "engine/document/saturate.h"

namespace {

// Right and Bottom are taken one pixel in, as the last pixel inside the part. The side bands are
// tolerance pixels wide. For example, with Left 10, Right 20 and tolerance 3, the left band is x
// 8..10 and the right band is x 20..22.
DragMode Zone(const TablePart& part, int64_t x, int64_t y, int64_t t) {
    int64_t l = part.Left, r = int64_t(part.Right) - 1, top = part.Top,
            b = int64_t(part.Bottom) - 1;
    bool leftBand = l - t < x && x <= l;
    bool rightBand = r < x && x <= r + t;
    bool topBand = top - t <= y && y < top;
    bool bottomBand = b <= y && y < b + t;
    bool inX = l < x && x < r;
    bool inY = top < y && y < b;
    // Corners are tested before edges, so a point in two bands drags both edges. An edge alone
    // needs the other coordinate strictly inside the part.
    if (leftBand && topBand) return DragMode::TopLeft;
    if (rightBand && topBand) return DragMode::TopRight;
    if (leftBand && bottomBand) return DragMode::BottomLeft;
    if (rightBand && bottomBand) return DragMode::BottomRight;
    if (leftBand && inY) return DragMode::LeftEdge;
    if (rightBand && inY) return DragMode::RightEdge;
    if (inX && topBand) return DragMode::TopEdge;
    if (inX && bottomBand) return DragMode::BottomEdge;
    if (inX && inY) return DragMode::Move;
    return DragMode::None;
}

CursorKind CursorOf(DragMode zone) {
    switch (zone) {
    case DragMode::Move:
        return CursorKind::SizeAll;
    case DragMode::LeftEdge:
    case DragMode::RightEdge:
        return CursorKind::SizeWE;
    case DragMode::TopEdge:
    case DragMode::BottomEdge:
        return CursorKind::SizeNS;
    case DragMode::TopLeft:
    case DragMode::BottomRight:
        return CursorKind::SizeNWSE;
    case DragMode::TopRight:
    case DragMode::BottomLeft:
        return CursorKind::SizeNESW;
    default:
        return CursorKind::Arrow;
    }
}

bool Has(DragMode mode, DragMode a, DragMode b, DragMode c) {
    return mode == a || mode == b || mode == c;
}

} // namespace

// Zone is kept as found even when the press is blocked. With resizing prevented, every zone except
// Move gives Blocked. A blocked point shows the plain arrow.
HitResult ClassifyPoint(const TablePart& part, int x, int y, int tolerance, bool preventMoving,
                        bool preventResizing) {
    HitResult hit;
    hit.Zone = Zone(part, x, y, tolerance);
    bool move = hit.Zone == DragMode::Move;
    if (move && !preventMoving)
        hit.Mode = DragMode::Move;
    else if (move || preventResizing)
        hit.Mode = DragMode::Blocked;
    else
        hit.Mode = hit.Zone;
    bool shown = move ? !preventMoving : !preventResizing;
    hit.Cursor = shown ? CursorOf(hit.Zone) : CursorKind::Arrow;
    return hit;
}

// A move shifts all four edges by the offset from the press, so the size is kept and no limit
// applies. A resize sets each dragged edge to its press position plus the offset, stops it at the
// opposite edge, and keeps it at most limit away.
void ApplyDrag(TablePart& part, DragMode mode, const PressEdges& press, int dx, int dy,
               bool isSlot) {
    using M = DragMode;
    if (mode == M::Move) {
        part.Left = SaturateToInt32(int64_t(press.Left) + dx);
        part.Right = SaturateToInt32(int64_t(press.Right) + dx);
        part.Top = SaturateToInt32(int64_t(press.Top) + dy);
        part.Bottom = SaturateToInt32(int64_t(press.Bottom) + dy);
        return;
    }
    // For example, a slot with Right 100 dragged left by dx -300 from press Left 90 gets Left
    // max(100-255, -210) = -155, a width of 255.
    const int64_t limit = isSlot ? 255 : 65535;
    bool left = Has(mode, M::LeftEdge, M::TopLeft, M::BottomLeft);
    bool right = Has(mode, M::RightEdge, M::TopRight, M::BottomRight);
    bool top = Has(mode, M::TopEdge, M::TopLeft, M::TopRight);
    bool bottom = Has(mode, M::BottomEdge, M::BottomLeft, M::BottomRight);
    if (left)
        part.Left = SaturateToInt32(
            std::max(part.Right - limit, std::min<int64_t>(part.Right, int64_t(press.Left) + dx)));
    if (right)
        part.Right = SaturateToInt32(
            std::min(part.Left + limit, std::max<int64_t>(part.Left, int64_t(press.Right) + dx)));
    if (top)
        part.Top = SaturateToInt32(
            std::max(part.Bottom - limit, std::min<int64_t>(part.Bottom, int64_t(press.Top) + dy)));
    if (bottom)
        part.Bottom = SaturateToInt32(
            std::min(part.Top + limit, std::max<int64_t>(part.Top, int64_t(press.Bottom) + dy)));
    // Only a slot's Width and Height follow its edges; other parts keep their stored sizes.
    if (!isSlot) return;
    if (left || right) part.Width = ClampToByte(int64_t(part.Right) - part.Left);
    if (top || bottom) part.Height = ClampToByte(int64_t(part.Bottom) - part.Top);
}

// For example, -3 gives 0 and 300 gives 255.
uint8_t ClampToByte(int64_t value) {
    return uint8_t(std::clamp<int64_t>(value, 0, 255));
}
