#pragma once

#include "graphics/bitmap32.h"
#include "graphics/painted_area.h"
#include "graphics/palette.h"
#include "graphics/uninitialized_allocator.h"

#include <cstdint>
#include <span>
#include <vector>

// A DC6 frame's codes turned once into the colours they paint, run by run: a redraw then
// copies whole runs instead of looking every index up in the palette again.
class SpriteSpans {
public:
    // Decodes the codes as a byte map paints them: lines from the bottom one up, at most
    // height of them, only the columns 0 .. width - 1, the last byte never a code.
    void Build(std::span<const uint8_t> codes, int32_t width, int32_t height,
               const Palette& colors);
    // Copies the first lines (counted from the bottom) onto surface with column 0 at x0 and
    // the bottom line at row bottom, clipped to the surface; marks every copied pixel on
    // painted when given.
    void Paint(Bitmap32& surface, int64_t x0, int64_t bottom, int lines,
               PaintedArea* painted = nullptr) const;

private:
    // Opaque pixels from Column on, Length of them, their colours from Pixels[First].
    struct Span {
        int32_t Column;
        int32_t Length;
        uint32_t First;
    };
    void AddRun(const uint8_t* indices, int64_t column, int64_t length, int32_t width,
                const Palette& colors);

    std::vector<uint32_t, UninitializedAllocator<uint32_t>> pixels_;
    std::vector<Span> spans_;
    // Where each line's spans start in spans_, one more entry than there are lines.
    std::vector<uint32_t> lineStarts_;
};
