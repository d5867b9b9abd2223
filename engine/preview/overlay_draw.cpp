/*
 * Draws a table row's parts onto an overlay as framed rectangles, some of them filled, with grid
 * lines inside the grid part, and records how each part looked and where it drew. DrawRowOverlay
 * paints any compared row first, then each unselected part, then the selected part last so it lies
 * on top. Each DrawPart records a PartLook and grows the shared bounds. ChangedParts compares two
 * such records to find the area that needs redrawing. Coordinates pass through 64-bit arithmetic
 * and Clamp, so edges far off the surface cannot overflow int.
 */
#include "engine/preview/overlay_draw.h"

#include <algorithm>

namespace {

// Edges beyond this lie far outside any surface; clamping keeps the arithmetic in range.
constexpr int64_t Far = 1 << 20;

// Pins a value to plus or minus 2^20, so later sums and differences of edges stay in int.
int Clamp(int64_t v) {
    return int(std::clamp<int64_t>(v, -Far, Far));
}

// The frame's outer rectangle: from (Left - 1, Top - 1) to (Right, Bottom), both included.
void FrameBounds(const TablePart& p, int& l, int& t, int& r, int& b) {
    l = Clamp(int64_t(p.Left) - 1);
    t = Clamp(int64_t(p.Top) - 1);
    r = Clamp(int64_t(p.Right) + 1);
    b = Clamp(int64_t(p.Bottom) + 1);
}

// Source-over compositing that keeps straight (not premultiplied) colour, so a translucent
// fill on the cleared overlay keeps its own colour and alpha.
uint32_t Over(uint32_t color, uint32_t below) {
    uint32_t a = color >> 24, b = below >> 24;
    // Onto a fully clear pixel, or with an opaque colour, the colour simply replaces what is
    // below. Onto an opaque pixel the ordinary blend is used.
    if (b == 0 || a == 255) return color;
    if (b == 255) return BlendColor(color, below);
    // Combined alpha: 128 over 128 gives 128 + 128 * 127 / 255 = 191. It is never 0 here, because
    // b is not 0.
    uint32_t outA = a + b * (255 - a) / 255;
    auto channel = [&](int shift) {
        uint32_t c = (color >> shift) & 0xFF, d = (below >> shift) & 0xFF;
        // Each channel is weighted by its alpha share and divided by the combined alpha, so the
        // result stays straight colour.
        return ((c * a * 255 + d * b * (255 - a)) / (outA * 255)) & 0xFF;
    };
    return (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// Cuts the rectangle from (l, t) to (r, b), right and bottom excluded, to the surface.
void ClipToSurface(const Bitmap32& surface, int& l, int& t, int& r, int& b) {
    // After clipping, r may lie below l or b below t; the loops that follow then do nothing.
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, surface.Width());
    b = std::min(b, surface.Height());
}

void FillOver(Bitmap32& surface, int l, int t, int r, int b, uint32_t color) {
    ClipToSurface(surface, l, t, r, b);
    for (int y = t; y < b; ++y) {
        uint32_t* line = surface.Line(y);
        for (int x = l; x < r; ++x)
            line[x] = Over(color, line[x]);
    }
}

void Grow(PixelBounds& bounds, int l, int t, int r, int b, const Bitmap32& surface) {
    ClipToSurface(surface, l, t, r, b);
    bounds = Union(bounds, {l, t, r, b});
}

void DrawPart(Bitmap32& overlay, const TableRow& row, int part, uint32_t fill, uint32_t frame,
              PartLook& look, PixelBounds& bounds) {
    int l, t, r, b;
    FrameBounds(row.Parts[part], l, t, r, b);
    // The look records the part, its counts, colours and box, so ChangedParts notices a change of
    // colour or size as well as of position.
    look = {row.Parts[part], 0, 0, fill, frame, {}};
    if (part == PartIndex(PartKind::grid)) {
        // The grid's look also records main's Width and Height, the column and row counts its
        // lines depend on.
        look.Columns = row.Part(PartKind::main).Width;
        look.Rows = row.Part(PartKind::main).Height;
    }
    // Ordered, so the grid lines of a rectangle whose edges are swapped are inside too.
    Grow(look.Box, std::min(l, r - 2), std::min(t, b - 2), std::max(r, l + 2), std::max(b, t + 2),
         overlay);
    bounds = Union(bounds, look.Box);
    // A fill of 0 means no fill, which every unselected and compared part uses. The frame is drawn
    // after the fill, so it sits on top.
    if (fill) FillOver(overlay, l, t, r, b, fill);
    FramePart(overlay, row.Parts[part], frame);
    if (part == PartIndex(PartKind::grid)) DrawGridLines(overlay, row, frame);
}

} // namespace

void FramePart(Bitmap32& overlay, const TablePart& part, uint32_t color) {
    int l, t, r, b;
    FrameBounds(part, l, t, r, b);
    overlay.FrameRectBlend(l, t, r, b, color);
}

void DrawGridLines(Bitmap32& overlay, const TableRow& row, uint32_t color) {
    const TablePart& m = row.Part(PartKind::main);
    const TablePart& g = row.Part(PartKind::grid);
    int64_t columns = m.Width, rows = m.Height, cw = g.Width, ch = g.Height;
    int64_t left = g.Left, top = g.Top, right = g.Right, bottom = g.Bottom;
    if (cw > 0) {
        // Vertical lines follow each whole cell that fits, at most one per column, and stop at
        // rows * ch. A grid from 0 to 100 with 29-wide cells and 10 columns gets lines at 29, 58
        // and 87.
        int64_t n = std::min(columns, (right - left) / cw);
        int64_t end = std::min(bottom, top + rows * ch);
        for (int64_t k = 1; k <= n; ++k)
            overlay.LineBlend(Clamp(left + k * cw), Clamp(top), Clamp(left + k * cw), Clamp(end),
                              color);
    }
    if (ch > 0) {
        // Horizontal lines follow the same rule with the rows and the cell height, and end at
        // columns * cw.
        int64_t n = std::min(rows, (bottom - top) / ch);
        int64_t end = std::min(right, left + columns * cw);
        for (int64_t k = 1; k <= n; ++k)
            overlay.LineBlend(Clamp(left), Clamp(top + k * ch), Clamp(end), Clamp(top + k * ch),
                              color);
    }
}

RowOverlay DrawRowOverlay(Bitmap32& overlay, const TableRow& row, int selectedPart, bool dragging,
                          const TableRow* compared) {
    RowOverlay drawn;
    // The compared row is drawn first, so the current row's parts lie over it.
    for (int p = 0; compared && p < PartCount; ++p)
        DrawPart(overlay, *compared, p, 0, OverlayComparedColor, drawn.Compared[size_t(p)],
                 drawn.Bounds);
    for (int p = 0; p < PartCount; ++p)
        if (p != selectedPart)
            DrawPart(overlay, row, p, 0, OverlayPartColor, drawn.Parts[size_t(p)], drawn.Bounds);
    // A selectedPart outside 0..PartCount-1 means no selection, and every part above was drawn
    // plainly.
    if (selectedPart >= 0 && selectedPart < PartCount)
        DrawPart(overlay, row, selectedPart, dragging ? OverlayDragFill : OverlaySelectedFill,
                 dragging ? OverlayDragFrame : OverlaySelectedFrame,
                 drawn.Parts[size_t(selectedPart)], drawn.Bounds);
    return drawn;
}

PixelBounds ChangedParts(const RowOverlay& before, const RowOverlay& after) {
    PixelBounds changed;
    // A changed part adds both its old and its new box, covering where it was and where it is now.
    auto add = [&changed](const PartLook& was, const PartLook& is) {
        if (!(was == is)) changed = Union(changed, Union(was.Box, is.Box));
    };
    for (std::size_t p = 0; p < before.Parts.size(); ++p) {
        add(before.Parts[p], after.Parts[p]);
        add(before.Compared[p], after.Compared[p]);
    }
    return changed;
}
