/*
 * Decodes a frame's code bytes into runs of ready colours grouped by line, and copies those lines
 * onto a 32-bit surface. Build fills pixels_, spans_ and lineStarts_ in one pass through AddRun,
 * which clips each run to the width and appends its colours; Paint clips each span to the surface
 * and, when given a PaintedArea, marks the copied pixels and grows its box.
 */
#include "graphics/sprite_spans.h"

#include <algorithm>
#include <cstring>

void SpriteSpans::AddRun(const uint8_t* indices, int64_t column, int64_t length, int32_t width,
                         const Palette& colors) {
    const int64_t end = std::min<int64_t>(column + length, width);
    if (column >= end) return;
    // Runs are at most 127 pixels; runs that touch are joined so a line copies in one go.
    const bool touches = spans_.size() > lineStarts_.back() &&
                         int64_t(spans_.back().Column) + spans_.back().Length == column;
    if (touches)
        spans_.back().Length += int32_t(end - column);
    else
        spans_.push_back({int32_t(column), int32_t(end - column), uint32_t(pixels_.size())});
    const std::size_t first = pixels_.size();
    pixels_.resize(first + std::size_t(end - column));
    uint32_t* out = pixels_.data() + first;
    for (int64_t i = 0; i < end - column; ++i)
        out[i] = colors[indices[i]];
}

void SpriteSpans::Build(std::span<const uint8_t> codes, int32_t width, int32_t height,
                        const Palette& colors) {
    pixels_.clear();
    spans_.clear();
    lineStarts_.assign(1, 0);
    if (codes.size() <= 1 || width <= 0 || height <= 0) return;
    // No more pixels than coded bytes: the colours never move once placed.
    pixels_.reserve(codes.size());
    const uint8_t* p = codes.data();
    const uint8_t* const codesEnd = p + codes.size() - 1;
    const uint8_t* const dataEnd = p + codes.size();
    int64_t column = 0;
    int32_t linesLeft = height;
    while (p < codesEnd) {
        const uint8_t c = *p++;
        if (c < 0x80) {
            // A count past the data is cut to the bytes left; the last byte may be read as a pixel
            // though never as a code.
            const int64_t n = std::min<int64_t>(c, dataEnd - p);
            AddRun(p, column, n, width, colors);
            column += n;
            p += n;
        } else if (c > 0x80) {
            column += c - 0x80;
        } else {
            // The height-th line end stops decoding; with height 2, lineStarts_ ends as {0, a, b},
            // two lines.
            if (--linesLeft == 0) break;
            lineStarts_.push_back(uint32_t(spans_.size()));
            column = 0;
        }
    }
    lineStarts_.push_back(uint32_t(spans_.size()));
}

void SpriteSpans::Paint(Bitmap32& surface, int64_t x0, int64_t bottom, int lines,
                        PaintedArea* painted) const {
    const int64_t height = surface.Height();
    const int64_t from = -x0, to = surface.Width() - x0; // the surface in frame columns
    lines = std::min(lines, int(lineStarts_.size()) - 1);
    PixelBounds box; // around the pixels copied
    // Lines below the surface are passed over; the first one above it ends the painting.
    for (int64_t k = std::max<int64_t>(0, bottom - height + 1); k < lines && bottom - k >= 0; ++k) {
        const int y = int(bottom - k);
        uint32_t* row = surface.Line(y);
        for (uint32_t s = lineStarts_[k]; s < lineStarts_[k + 1]; ++s) {
            const Span& span = spans_[s];
            const int64_t a = std::max<int64_t>(span.Column, from);
            const int64_t b = std::min<int64_t>(int64_t(span.Column) + span.Length, to);
            if (a >= b) continue;
            std::memcpy(row + (x0 + a), pixels_.data() + span.First + (a - span.Column),
                        std::size_t(b - a) * sizeof(uint32_t));
            if (!painted) continue;
            painted->Mark(y, int(x0 + a), int(x0 + b));
            // Lines go upward, so the first line's Bottom stays and each later line becomes the
            // new Top.
            box = box.Empty() ? PixelBounds{int(x0 + a), y, int(x0 + b), y + 1}
                              : PixelBounds{std::min(box.Left, int(x0 + a)), y,
                                            std::max(box.Right, int(x0 + b)), box.Bottom};
        }
    }
    if (painted) painted->Grow(box);
}
