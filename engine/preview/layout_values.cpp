/*
 * Turns number lists from the layout sections into origin codes, click rectangles, offsets and
 * per-mode points, using 0 wherever a value is absent.
 */
#include "engine/preview/layout_values.h"

#include <algorithm>

#include "engine/document/saturate.h"
#include "graphics/number_list.h"

namespace {

// One far edge: the near edge plus the extent; a bad extent gives an empty rectangle and a
// missing one keeps the edge at its initial 0.
int32_t FarEdge(const NumberList& list, int extentIndex, int32_t nearEdge) {
    if (!list.Supplied(extentIndex)) return 0;
    const auto& extent = list.Values[extentIndex];
    // A supplied but unreadable extent gives back the near edge, which empties the rectangle. A
    // good extent is added in 64 bits and saturated: Left 10 with W 30 gives Right 40.
    return extent ? SaturateToInt32(int64_t(nearEdge) + *extent) : nearEdge;
}

HitRect RectFrom(const NumberList& list, int first) {
    HitRect rect;
    rect.Left = list.ValueOr(first, 0);
    rect.Top = list.ValueOr(first + 1, 0);
    rect.Right = FarEdge(list, first + 2, rect.Left);
    rect.Bottom = FarEdge(list, first + 3, rect.Top);
    return rect;
}

} // namespace

OriginList ParseOrigins(std::string_view text) {
    NumberList list = ScanNumberList(text, MaxOrigins, false);
    OriginList origins = {};
    for (int i = 0; i < MaxOrigins; ++i)
        origins[i] = uint8_t(std::clamp<int32_t>(list.ValueOr(i, 0), 0, 3));
    return origins;
}

HitArea ParseHitAreas(std::string_view text) {
    NumberList list = ScanNumberList(text, 8, true);
    // The first four numbers make the 640x480 rectangle, and numbers four to seven make the
    // 800x600 one.
    return {RectFrom(list, 0), RectFrom(list, 4)};
}

std::array<int32_t, 4> ParseOffsets(std::string_view text) {
    NumberList list = ScanNumberList(text, 4, true);
    return {list.ValueOr(0, 0), list.ValueOr(1, 0), list.ValueOr(2, 0), list.ValueOr(3, 0)};
}

LayoutTuple<Point> ParsePositions(std::string_view text) {
    NumberList list = ScanNumberList(text, 8, true);
    LayoutTuple<Point> points;
    for (int m = 0; m < 4; ++m)
        points.Values[m] = {list.ValueOr(2 * m, 0), list.ValueOr(2 * m + 1, 0)};
    return points;
}
