#include "graphics/byte_map.h"

#include "base/file_bytes.h"
#include "graphics/dc6_types.h"
#include "graphics/number_list.h"

#include <algorithm>

void PlacedFrame::MakeEmpty() {
    Data.assign(1, 0);
    decoded_.Codes = nullptr;
}

std::string PlacedFrame::LoadFrame(std::span<const uint8_t> stream, int32_t k, uint8_t origin) {
    Origin = origin;
    const std::string frame = "frame " + std::to_string(k);
    auto fail = [this](std::string why) {
        MakeEmpty();
        return why;
    };
    if (stream.empty()) return fail("the file is empty");
    if (DC6_U32At(stream, 0) != 6) return fail("not a DC6 file (no version 6 header)");
    uint64_t frames = uint64_t(DC6_U32At(stream, 16)) * DC6_U32At(stream, 20);
    if (k < 0 || uint64_t(k) >= frames)
        return fail(frame + " is missing: the file has " + std::to_string(frames));
    // A frame whose pointer lies past the end of the file is not there, however many frames
    // the header declares.
    uint64_t pointerEnd = DC6_HeaderSize + 4 * (uint64_t(k) + 1);
    if (pointerEnd > stream.size()) return fail("the file ends before " + frame);
    uint64_t header = DC6_U32At(stream, 24 + 4 * uint64_t(k));
    if (header + DC6_FrameHeaderSize > stream.size())
        return fail(frame + " lies past the end of the file");
    Width = int32_t(DC6_U32At(stream, header + 4));
    Height = int32_t(DC6_U32At(stream, header + 8));
    FrameOffset = {int32_t(DC6_U32At(stream, header + 12)),
                   int32_t(DC6_U32At(stream, header + 16))};
    uint32_t length = DC6_U32At(stream, header + 28);
    if (length == 0) return fail(frame + " has no data");
    if (length > MaxLength)
        return fail(frame + " declares " + std::to_string(length) + " bytes, more than any frame");
    // Only the bytes the file has are kept. Missing bytes would read as 0, and zeros paint
    // nothing except as the tail of a run the file cut short, so a run's worth of them
    // (plus the last byte, which is never a code) paints exactly what the whole length would.
    uint64_t start = header + DC6_FrameHeaderSize;
    uint64_t present =
        start < stream.size() ? std::min<uint64_t>(length, stream.size() - start) : 0;
    uint64_t padding = std::min<uint64_t>(length - present, MaxRunPadding);
    const uint8_t* const from = stream.data() + (present ? start : 0);
    Data.assign(from, from + present);
    Data.resize(std::size_t(present + padding), 0);
    decoded_.Codes = nullptr;
    if (present < length)
        return frame + " is cut short: " + std::to_string(present) + " of " +
               std::to_string(length) + " bytes";
    return {};
}

void PlacedFrame::LoadFrameFromFile(const std::string& fileName, int32_t k, uint8_t origin) {
    Origin = origin;
    auto bytes = ReadFileBytes(fileName);
    if (!bytes) return MakeEmpty();
    LoadFrame(*bytes, k, origin);
}

void PlacedFrame::SetPlacement(std::string_view text, bool asOffset) {
    const NumberList list = ScanNumberList(text, 8, true);
    auto& points = asOffset ? Offsets : Positions;
    for (int m = 0; m < 4; ++m)
        points[std::size_t(m)] = {list.ValueOr(2 * m, 0), list.ValueOr(2 * m + 1, 0)};
}

void PlacedFrame::SetPosition(LayoutMode mode, int32_t x, int32_t y) {
    Positions[LayoutIndex(mode)] = {x, y};
    Redraw();
}

void PlacedFrame::SetVisible(bool value) {
    Visible = value;
    Redraw();
}

void PlacedFrame::SetLowRes(bool value) {
    LowRes = value;
    Redraw();
}

void PlacedFrame::SetClassic(bool value) {
    Classic = value;
    Redraw();
}

void PlacedFrame::SetMaxLines(uint16_t value) {
    MaxLines = value;
    Redraw();
}

void PlacedFrame::Redraw() {
    if (!Visible || !Target || Hold) return;
    DrawTo(*Target, Painted);
}

Point64 PlacedFrame::TopLeft() const {
    const std::size_t m = LayoutIndex(Mode());
    int64_t x0 = int64_t(Positions[m].X) + FrameOffset.X + Offsets[m].X;
    int64_t top = int64_t(Positions[m].Y) + FrameOffset.Y + Offsets[m].Y;
    if (Origin & 1) x0 -= Width;
    if (Origin & 2) top -= Height;
    return {x0, top};
}

const SpriteSpans& PlacedFrame::Decoded() const {
    DecodedFrame& d = decoded_;
    if (d.Codes != Data.data() || d.Size != Data.size() || d.Width != Width || d.Height != Height ||
        d.Colors != *Colors) {
        d = {Data.data(), Data.size(), Width, Height, *Colors, {}};
        d.Spans.Build(Data, Width, Height, *Colors);
    }
    return d.Spans;
}

void PlacedFrame::DrawTo(Bitmap32& surface, PaintedArea* painted) const {
    // Only the frame's own box is painted: its Height lines (at most MaxLines of them) and
    // its Width columns; codes past the top line's end are ignored, as the game does.
    const int lines = int(std::min<int64_t>(MaxLines, Height));
    if (Data.size() <= 1 || lines <= 0 || Width <= 0) return;
    const Point64 topLeft = TopLeft();
    Decoded().Paint(surface, topLeft.X, topLeft.Y + Height - 1, lines, painted);
}
