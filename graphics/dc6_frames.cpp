#include "graphics/dc6_decoder.h"

#include <algorithm>

namespace {

template <typename T>
void InsertCopies(std::vector<T>& items, std::size_t at, std::size_t count, const T& value) {
    items.insert(items.begin() + std::ptrdiff_t(at), count, value);
}

Dc6FrameHeader NewFrameHeader(uint32_t width, uint32_t height) {
    Dc6FrameHeader h;
    h.Width = width;
    h.Height = height;
    h.Length = 1;
    return h;
}

} // namespace

bool Dc6Decoder::FrameOutOfRange(int dir, int frame) const {
    return dir < 0 || frame < 0 || std::size_t(dir) >= frames_.size() ||
           std::size_t(frame) >= frames_[std::size_t(dir)].size();
}

Dc6FrameStatus Dc6Decoder::FrameStatus(int dir, int frame) const {
    return FrameOutOfRange(dir, frame) ? Dc6FrameStatus{} : framesStatus_[dir][frame];
}

Dc6FrameHeader* Dc6Decoder::FrameHeader(int dir, int frame) {
    return FrameOutOfRange(dir, frame) ? nullptr : &framesHeader_[dir][frame];
}

const Dc6FrameHeader* Dc6Decoder::FrameHeader(int dir, int frame) const {
    return FrameOutOfRange(dir, frame) ? nullptr : &framesHeader_[dir][frame];
}

const ByteMap& Dc6Decoder::FrameMap(int dir, int frame) const {
    static const ByteMap empty;
    if (frames_.empty()) return empty;
    auto& direction = frames_[std::size_t(std::clamp(dir, 0, int(frames_.size()) - 1))];
    if (direction.empty()) return empty;
    return direction[std::size_t(std::clamp(frame, 0, int(direction.size()) - 1))];
}

const BitsMap& Dc6Decoder::FrameMask(int dir, int frame) const {
    static const BitsMap empty;
    if (masks_.empty()) return empty;
    auto& direction = masks_[std::size_t(std::clamp(dir, 0, int(masks_.size()) - 1))];
    if (direction.empty()) return empty;
    return direction[std::size_t(std::clamp(frame, 0, int(direction.size()) - 1))];
}

uint32_t Dc6Decoder::FrameWidth(int dir, int frame) const {
    auto* h = FrameHeader(dir, frame);
    return h ? h->Width : 0;
}

uint32_t Dc6Decoder::FrameHeight(int dir, int frame) const {
    auto* h = FrameHeader(dir, frame);
    return h ? h->Height : 0;
}

int32_t Dc6Decoder::FrameOffsetX(int dir, int frame) const {
    auto* h = FrameHeader(dir, frame);
    return h ? h->OffsetX : 0;
}

int32_t Dc6Decoder::FrameOffsetY(int dir, int frame) const {
    auto* h = FrameHeader(dir, frame);
    return h ? h->OffsetY : 0;
}

uint32_t Dc6Decoder::FrameLength(int dir, int frame) const {
    auto* h = FrameHeader(dir, frame);
    return h ? h->Length : 0;
}

void Dc6Decoder::SetFrameWidth(int dir, int frame, uint32_t value) {
    if (auto* h = FrameHeader(dir, frame)) h->Width = value;
}

void Dc6Decoder::SetFrameHeight(int dir, int frame, uint32_t value) {
    if (auto* h = FrameHeader(dir, frame)) h->Height = value;
}

void Dc6Decoder::SetFrameNextBlock(int dir, int frame, uint32_t value) {
    if (auto* h = FrameHeader(dir, frame)) h->NextBlock = value;
}

void Dc6Decoder::SetFrameLength(int dir, int frame, uint32_t value) {
    if (auto* h = FrameHeader(dir, frame)) h->Length = value;
}

uint32_t Dc6Decoder::FramePointer(int index) const {
    if (index < 0 || std::size_t(index) >= header_.Pointers.size()) return 0;
    return header_.Pointers[std::size_t(index)];
}

void Dc6Decoder::SetFramePointer(int index, uint32_t value) {
    if (index < 0 || std::size_t(index) >= header_.Pointers.size()) return;
    header_.Pointers[std::size_t(index)] = value;
}

bool Dc6Decoder::IsOpaque(int dir, int frame, int x, int y) const {
    return !FrameOutOfRange(dir, frame) && masks_[dir][frame].Value(x, y);
}

int32_t Dc6Decoder::InsertDirections(int32_t at, int32_t count) {
    int32_t directions = int32_t(header_.Directions);
    if (at < 0 || at > directions) return 0;
    count = std::clamp(count, 0, int32_t(DC6_MaxCount) - directions);
    if (count == 0) return 0;
    std::size_t frames = header_.FramesPerDirection;
    auto pos = std::size_t(at), n = std::size_t(count);
    InsertCopies(framesHeader_, pos, n, std::vector(frames, NewFrameHeader(1, 1)));
    InsertCopies(framesStatus_, pos, n, std::vector<Dc6FrameStatus>(frames));
    InsertCopies(frames_, pos, n, std::vector(frames, ByteMap(1, 1, 0)));
    InsertCopies(masks_, pos, n, std::vector(frames, BitsMap(1, 1)));
    header_.Directions += uint32_t(count);
    return count;
}

int32_t Dc6Decoder::InsertFrames(const ByteMap& map, int32_t at, int32_t count) {
    int32_t frames = int32_t(header_.FramesPerDirection);
    if (at < 0 || at > frames) return 0;
    count = std::clamp(count, 0, int32_t(DC6_MaxCount) - frames);
    if (count == 0) return 0;
    BitsMap mask;
    mask.AssignFrom(map);
    auto header = NewFrameHeader(uint32_t(map.Width()), uint32_t(map.Height()));
    auto pos = std::size_t(at), n = std::size_t(count);
    for (std::size_t d = 0; d < header_.Directions; ++d) {
        InsertCopies(framesHeader_[d], pos, n, header);
        InsertCopies(framesStatus_[d], pos, n, Dc6FrameStatus{});
        InsertCopies(frames_[d], pos, n, map);
        InsertCopies(masks_[d], pos, n, mask);
    }
    header_.FramesPerDirection += uint32_t(count);
    return count;
}

void Dc6Decoder::ReplaceFrame(int dir, int frame, const ByteMap& map, const BitsMap& mask) {
    if (FrameOutOfRange(dir, frame)) return;
    frames_[dir][frame] = map;
    masks_[dir][frame] = mask;
    framesHeader_[dir][frame].Width = uint32_t(map.Width());
    framesHeader_[dir][frame].Height = uint32_t(map.Height());
    framesStatus_[dir][frame] = {};
}
