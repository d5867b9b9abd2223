#include "graphics/byte_map.h"

#include "graphics/file_bytes.h"
#include "graphics/number_list.h"

#include <algorithm>

namespace {

uint32_t U32At(std::span<const uint8_t> bytes, uint64_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        if (at + uint64_t(i) < bytes.size()) v |= uint32_t(bytes[at + uint64_t(i)]) << (8 * i);
    return v;
}

} // namespace

void TMyByteMap::MakeEmpty() {
    Data.assign(1, 0);
}

void TMyByteMap::LoadFrame(std::span<const uint8_t> stream, int32_t k, uint8_t origin) {
    Origin = origin;
    uint64_t frames = uint64_t(U32At(stream, 16)) * U32At(stream, 20);
    if (U32At(stream, 0) != 6 || k < 0 || uint64_t(k) >= frames) return MakeEmpty();
    uint64_t header = U32At(stream, 24 + 4 * uint64_t(k));
    Width = int32_t(U32At(stream, header + 4));
    Height = int32_t(U32At(stream, header + 8));
    FrameOffset = {int32_t(U32At(stream, header + 12)), int32_t(U32At(stream, header + 16))};
    uint32_t length = U32At(stream, header + 28);
    if (length == 0 || length > MaxLength) return MakeEmpty();
    Data.assign(length, 0);
    uint64_t start = header + 32;
    if (start < stream.size()) {
        auto n = std::min<uint64_t>(length, stream.size() - start);
        std::copy_n(stream.begin() + std::ptrdiff_t(start), n, Data.begin());
    }
}

void TMyByteMap::LoadFrameFromFile(const std::string& fileName, int32_t k, uint8_t origin) {
    Origin = origin;
    auto bytes = ReadFileBytes(fileName);
    if (!bytes) return MakeEmpty();
    LoadFrame(*bytes, k, origin);
}

void TMyByteMap::SetPlacement(std::string_view text, bool asOffset) {
    const NumberList list = ScanNumberList(text, 8, true);
    auto& points = asOffset ? Offsets : Positions;
    for (int m = 0; m < 4; ++m)
        points[std::size_t(m)] = {list.ValueOr(2 * m, 0), list.ValueOr(2 * m + 1, 0)};
}

void TMyByteMap::SetPosition(int mode, int32_t x, int32_t y) {
    if (mode < 0 || mode > 3) return;
    Positions[std::size_t(mode)] = {x, y};
    Redraw();
}

void TMyByteMap::SetVisible(bool value) {
    Visible = value;
    Redraw();
}

void TMyByteMap::SetLowRes(bool value) {
    LowRes = value;
    Redraw();
}

void TMyByteMap::SetClassic(bool value) {
    Classic = value;
    Redraw();
}

void TMyByteMap::SetMaxLines(uint16_t value) {
    MaxLines = value;
    Redraw();
}

void TMyByteMap::Redraw() {
    if (Visible && Target && !Hold) DrawTo(*Target);
}

TPoint TMyByteMap::TopLeft() const {
    const auto m = std::size_t(Mode());
    int64_t x0 = int64_t(Positions[m].X) + FrameOffset.X + Offsets[m].X;
    int64_t top = int64_t(Positions[m].Y) + FrameOffset.Y + Offsets[m].Y;
    if (Origin & 1) x0 -= Width;
    if (Origin & 2) top -= Height;
    return {int32_t(x0), int32_t(top)};
}

void TMyByteMap::DrawTo(Bitmap32& surface) const {
    // Only the frame's own box is painted: its Height lines (at most MaxLines of them) and
    // its Width columns; codes past the top line's end are ignored, as the game does.
    const int lines = int(std::min<int64_t>(MaxLines, Height));
    if (Data.size() <= 1 || lines <= 0 || Width <= 0) return;
    const TPoint topLeft = TopLeft();
    const int64_t x0 = topLeft.X;
    const int64_t left = std::max<int64_t>(x0, 0);
    const int64_t right = std::min<int64_t>(x0 + Width, surface.Width());
    const int64_t height = surface.Height();
    int64_t row = int64_t(topLeft.Y) + Height - 1;
    int linesLeft = lines;
    const uint8_t* p = Data.data();
    const uint8_t* const codesEnd = p + Data.size() - 1; // the last byte is never a code
    const uint8_t* const dataEnd = p + Data.size();
    const uint32_t* const colors = Palette->data();
    uint32_t* line = row >= 0 && row < height ? surface.Line(int(row)) : nullptr;
    int64_t col = x0;
    while (p < codesEnd) {
        const uint8_t c = *p++;
        if (c < 0x80) {
            const int64_t n = std::min<int64_t>(c, dataEnd - p);
            if (line) {
                const int64_t to = std::min(col + n, right);
                for (int64_t x = std::max(col, left); x < to; ++x)
                    line[x] = colors[p[x - col]];
            }
            col += n;
            p += n;
        } else if (c > 0x80) {
            col += c - 0x80;
        } else {
            if (--linesLeft == 0) break;
            --row;
            col = x0;
            line = row >= 0 && row < height ? surface.Line(int(row)) : nullptr;
        }
    }
}
