#pragma once

#include "graphics/bitmap32.h"
#include "graphics/layout_mode.h"
#include "graphics/painted_area.h"
#include "graphics/palette.h"
#include "graphics/point.h"
#include "graphics/sprite_spans.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One DC6 frame kept run-length coded exactly as the file stores it, with its place on
// the game screen in the four layout modes (640c, 640e, 800c, 800e), painted on demand
// onto the shared preview surface through the engine's palette.
class PlacedFrame {
public:
    // Frames whose coded data is longer than this load as the empty map.
    static constexpr uint32_t MaxLength = 3145728;
    // Zeros kept after a frame's data when the file ends before its declared length: the
    // longest literal run and the final byte.
    static constexpr uint32_t MaxRunPadding = 128;

    // target may be null (nothing is repainted automatically until one is set); painted,
    // when given, notes what the automatic repaints paint on target.
    PlacedFrame(Bitmap32* target, const Palette& palette, PaintedArea* painted = nullptr)
        : Target(target), Colors(&palette), Painted(painted) {}

    // Reads frame k of a DC6 image; the map becomes empty when the frame is not found. Says
    // what is wrong with the frame (missing, cut short), empty when it is whole; a frame cut
    // short keeps what the file has.
    std::string LoadFrame(std::span<const uint8_t> stream, int32_t k, uint8_t origin);
    void LoadFrameFromFile(const std::string& fileName, int32_t k, uint8_t origin);

    // An eight-number list, x and y for each mode in order; does not repaint.
    void SetPlacement(std::string_view text, bool asOffset);
    void SetPosition(LayoutMode mode, int32_t x, int32_t y);
    void SetVisible(bool value);
    void SetLowRes(bool value);
    void SetClassic(bool value);
    void SetMaxLines(uint16_t value);

    // Paints onto Target when Visible, a target is set and Hold is off.
    void Redraw();
    // Paints onto surface whatever Visible and Hold say, only inside the frame's own box,
    // marking the pixels it paints on painted when given.
    void DrawTo(Bitmap32& surface, PaintedArea* painted = nullptr) const;

    LayoutMode Mode() const { return ToLayoutMode(LowRes, Classic); }
    // Top-left corner of the frame in the current mode, origin applied; summed in 64 bits
    // so far-off placements stay far off instead of wrapping onto the screen.
    Point64 TopLeft() const;
    bool IsEmpty() const { return Data.size() <= 1; }
    void MakeEmpty();

    // The coded frame; LoadFrame and MakeEmpty replace it. Code that rewrites its bytes in
    // place must also change Width or Height for the next paint to see them.
    std::vector<uint8_t> Data{0};
    Bitmap32* Target;
    // The colours the indices paint with; a loader may point it at other colours.
    const Palette* Colors;
    PaintedArea* Painted;
    bool Transparent = true;
    Point FrameOffset;
    std::array<Point, 4> Offsets{};
    std::array<Point, 4> Positions{};
    uint8_t Origin = 0;
    bool Visible = false;
    int32_t Height = 0;
    int32_t Width = 0;
    bool LowRes = true;
    bool Classic = true;
    uint16_t MaxLines = 65535;
    bool Hold = false;

private:
    // The codes decoded in the colours of the last paint; rebuilt when the codes, the box
    // or the colours differ from what they were built from.
    struct DecodedFrame {
        const uint8_t* Codes = nullptr;
        std::size_t Size = 0;
        int32_t Width = 0;
        int32_t Height = 0;
        Palette Colors{};
        SpriteSpans Spans;
    };
    const SpriteSpans& Decoded() const;
    mutable DecodedFrame decoded_;
};

// A page's maps; the page owns them and their addresses never change.
using PlacedFrames = std::vector<std::unique_ptr<PlacedFrame>>;
