/*
 * Provides a small bitmap font drawn in two ways. Each glyph is seven rows of '#' cells. DrawLabel
 * sets those cells as pixels with a one-pixel shadow. TextStrokes instead joins the cells into
 * line segments and returns a distance field that the painters turn into carved letters.
 * LabelWidth and StrokesWidth measure the same advance, one blank column between glyphs, so
 * callers can centre either form.
 */
#include "resources/artgen/font.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

namespace {

struct Glyph {
    char Letter;
    // Holds one string per row. On reads only within the first row's length, which GlyphWidth
    // takes as the glyph's width.
    std::array<const char*, kGlyphHeight> Rows;
};

constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {"###", " # ", " # ", " # ", " # ", " # ", "###"}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {" # ", "## ", " # ", " # ", " # ", " # ", "###"}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {' ', {"  ", "  ", "  ", "  ", "  ", "  ", "  "}},
    {'.', {" ", " ", " ", " ", " ", " ", "#"}},
    {',', {"  ", "  ", "  ", "  ", "  ", " #", "# "}},
    {':', {" ", " ", "#", " ", " ", "#", " "}},
    {'!', {"#", "#", "#", "#", "#", " ", "#"}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'-', {"    ", "    ", "    ", "####", "    ", "    ", "    "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'\'', {"#", "#", " ", " ", " ", " ", " "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'(', {"  #", " # ", "#  ", "#  ", "#  ", " # ", "  #"}},
    {')', {"#  ", " # ", "  #", "  #", "  #", " # ", "#  "}},
    {'x', {"     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"}},
};

const Glyph* FindGlyph(char c) {
    // Other characters are matched upper-case, so lower-case text finds the capitals. 'x' is left
    // as it is because it has its own lower-case glyph, and upper-casing it would give 'X'.
    if (c != 'x') c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& glyph : kGlyphs)
        if (glyph.Letter == c) return &glyph;
    // Any character without a glyph draws as '?'. That glyph is in the table, so the recursion
    // stops after one step.
    return FindGlyph('?');
}

int GlyphWidth(const Glyph& glyph) {
    return int(std::string_view(glyph.Rows[0]).size());
}

bool On(const Glyph& glyph, int col, int row) {
    // Cells outside the glyph count as off, so callers can probe neighbours past the edges.
    if (row < 0 || row >= kGlyphHeight || col < 0 || col >= GlyphWidth(glyph)) return false;
    return glyph.Rows[row][col] == '#';
}

// Joins a glyph's pixels into strokes: orthogonal neighbours always, diagonal neighbours
// only where no orthogonal path already links them.
void GlyphSegments(const Glyph& glyph, float x, float y, float scale,
                   std::vector<std::array<Vec2, 2>>& out) {
    // Returns cell centres in canvas units; column c spans x + c * scale to x + (c + 1) * scale.
    auto centre = [&](int c, int r) {
        return Vec2{x + (float(c) + 0.5f) * scale, y + (float(r) + 0.5f) * scale};
    };
    for (int r = 0; r < kGlyphHeight; ++r)
        for (int c = 0; c < GlyphWidth(glyph); ++c) {
            if (!On(glyph, c, r)) continue;
            // Adds a zero-length segment for each lit cell, so isolated cells such as the dot of
            // '.' still appear in the field.
            out.push_back({centre(c, r), centre(c, r)});
            if (On(glyph, c + 1, r)) out.push_back({centre(c, r), centre(c + 1, r)});
            if (On(glyph, c, r + 1)) out.push_back({centre(c, r), centre(c, r + 1)});
            // A diagonal is added only when both cells that would link the pair orthogonally are
            // off. In '/', cell (4, 1) joins (3, 2) this way because (3, 1) and (4, 2) are empty.
            for (int dc : {-1, 1})
                if (On(glyph, c + dc, r + 1) && !On(glyph, c + dc, r) && !On(glyph, c, r + 1))
                    out.push_back({centre(c, r), centre(c + dc, r + 1)});
        }
}

float SegmentDistance(const std::array<Vec2, 2>& s, float x, float y) {
    float vx = s[1].X - s[0].X, vy = s[1].Y - s[0].Y, px = x - s[0].X, py = y - s[0].Y;
    float length = vx * vx + vy * vy;
    // t is the point's projection onto the segment, clamped to its ends, so points beyond an end
    // measure to that end. A zero-length segment gives the distance to its single point.
    float t = length > 0 ? std::clamp((px * vx + py * vy) / length, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - vx * t, py - vy * t);
}

} // namespace

int LabelWidth(std::string_view text) {
    int width = 0;
    for (char c : text)
        width += GlyphWidth(*FindGlyph(c)) + 1;
    // Each glyph adds its width plus one spacing column, and the last spacing is dropped. For
    // example, "AI" is 5 + 1 + 3 + 1 - 1 = 9. Empty text gives 0, not -1.
    return std::max(width - 1, 0);
}

void DrawLabel(Canvas& canvas, int x, int y, std::string_view text, Ramp ramp, float level) {
    // Pass 0 draws every letter one pixel down and right in a dark shade, and pass 1 draws the
    // letters over it. The shadow therefore shows only where the letters leave it uncovered.
    for (int pass = 0; pass < 2; ++pass) {
        int pen = x + (pass == 0 ? 1 : 0);
        int top = y + (pass == 0 ? 1 : 0);
        for (char c : text) {
            const Glyph& glyph = *FindGlyph(c);
            for (int r = 0; r < kGlyphHeight; ++r)
                for (int col = 0; col < GlyphWidth(glyph); ++col) {
                    if (!On(glyph, col, r)) continue;
                    // In pass 1 the shade runs from level + 0.12 on row 0 down to level - 0.12 on
                    // row 6.
                    if (pass == 0)
                        canvas.Set(pen + col, top + r, Shade(Ramp::Grey, 0.02f));
                    else
                        // Letters brighten towards their top, like lit engraving.
                        canvas.Set(pen + col, top + r,
                                   Shade(ramp, level + 0.12f - 0.04f * float(r)));
                }
            pen += GlyphWidth(glyph) + 1;
        }
    }
}

void DrawLabelCentered(Canvas& canvas, int cx, int y, std::string_view text, Ramp ramp,
                       float level) {
    // Width 9 at cx 40 starts at 36 and spans 36 to 44, centred on 40. An even width lands half a
    // pixel left of centre.
    DrawLabel(canvas, cx - LabelWidth(text) / 2, y, text, ramp, level);
}

float StrokesWidth(std::string_view text, float scale) {
    // Uses the same advance as LabelWidth, scaled, matching the pen steps of TextStrokes.
    return float(LabelWidth(text)) * scale;
}

// Letter boxes span the glyph cells without adding the stroke thickness.
Field TextStrokes(std::string_view text, float x, float y, float scale, float thickness) {
    // Strokes are kept per letter with the letter's box, so far letters are skipped.
    struct Letter {
        float Left, Top, Right, Bottom;
        std::vector<std::array<Vec2, 2>> Segments;
    };
    std::vector<Letter> letters;
    float pen = x;
    for (char c : text) {
        const Glyph& glyph = *FindGlyph(c);
        Letter letter{pen, y, pen + float(GlyphWidth(glyph)) * scale, y + kGlyphHeight * scale, {}};
        GlyphSegments(glyph, pen, y, scale, letter.Segments);
        letters.push_back(std::move(letter));
        pen += float(GlyphWidth(glyph) + 1) * scale;
    }
    float half = thickness * 0.5f;
    // The field is the distance to the nearest segment minus half the thickness, so it is negative
    // inside a stroke. The letters are moved into the closure, so the returned Field owns them.
    return [letters = std::move(letters), half](float px, float py) {
        float best = 1e9f;
        for (const Letter& letter : letters) {
            float dx = std::max({letter.Left - px, 0.0f, px - letter.Right});
            float dy = std::max({letter.Top - py, 0.0f, py - letter.Bottom});
            // A letter's box is never farther away than any of its segments. If the box is already
            // at least best away, none of its segments can improve on best.
            if (std::hypot(dx, dy) >= best) continue;
            for (const auto& s : letter.Segments)
                best = std::min(best, SegmentDistance(s, px, py));
        }
        // For empty text best stays at 1e9, so every point lies far outside.
        return best - half;
    };
}
