/*
 * Gives access to a sprite's frames and edits them. Frames live in one vector direction by
 * direction, so frame f of direction d sits at d × FramesPerDirection + f. The header getters and
 * setters check their range through FrameOutOfRange, while FrameMap and FrameMask clamp instead.
 * Inserting directions or frames grows that vector in place first and raises the counts
 * afterwards.
 */
#include "graphics/dc6_decoder.h"

#include <algorithm>

namespace {

template <typename T>
void InsertCopies(std::vector<T>& items, std::size_t at, std::size_t count, const T& value) {
    // The copies go before index at, and at may equal the size to append.
    items.insert(items.begin() + std::ptrdiff_t(at), count, value);
}

Dc6FrameHeader NewFrameHeader(uint32_t width, uint32_t height) {
    Dc6FrameHeader h;
    h.Width = width;
    h.Height = height;
    // Only the size and a Length of 1 are set; the other fields keep Dc6FrameHeader's defaults.
    h.Length = 1;
    return h;
}

} // namespace

bool Dc6Decoder::FrameOutOfRange(int dir, int frame) const {
    // Negative indices are rejected before the unsigned comparisons.
    return dir < 0 || frame < 0 || uint32_t(dir) >= header_.Directions ||
           uint32_t(frame) >= header_.FramesPerDirection;
}

Dc6FrameStatus Dc6Decoder::FrameStatus(int dir, int frame) const {
    return FrameOutOfRange(dir, frame) ? Dc6FrameStatus{} : FrameAt(dir, frame).Status;
}

Dc6FrameHeader* Dc6Decoder::FrameHeader(int dir, int frame) {
    return FrameOutOfRange(dir, frame) ? nullptr : &FrameAt(dir, frame).Header;
}

const Dc6FrameHeader* Dc6Decoder::FrameHeader(int dir, int frame) const {
    return FrameOutOfRange(dir, frame) ? nullptr : &FrameAt(dir, frame).Header;
}

const Dc6Decoder::Frame* Dc6Decoder::ClampedFrame(int dir, int frame) const {
    // A sprite with no directions or no frames has nothing to clamp to.
    if (header_.Directions == 0 || header_.FramesPerDirection == 0) return nullptr;
    // With 4 directions, dir -3 gives direction 0 and dir 9 gives direction 3.
    return &FrameAt(std::clamp(dir, 0, int(header_.Directions) - 1),
                    std::clamp(frame, 0, int(header_.FramesPerDirection) - 1));
}

const ByteMap& Dc6Decoder::FrameMap(int dir, int frame) const {
    // The empty map is static so that the returned reference stays valid.
    static const ByteMap empty;
    const Frame* clamped = ClampedFrame(dir, frame);
    return clamped ? clamped->Map : empty;
}

const BitsMap& Dc6Decoder::FrameMask(int dir, int frame) const {
    static const BitsMap empty;
    const Frame* clamped = ClampedFrame(dir, frame);
    return clamped ? clamped->Mask : empty;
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
    return !FrameOutOfRange(dir, frame) && FrameAt(dir, frame).Mask.Value(x, y);
}

int32_t Dc6Decoder::InsertDirections(int32_t at, int32_t count) {
    int32_t directions = int32_t(header_.Directions);
    if (at < 0 || at > directions) return 0;
    // The count is clamped so the total stays within DC6_MaxCount; with 250 directions, a request
    // for 10 inserts 6, and a negative count inserts none.
    count = std::clamp(count, 0, int32_t(DC6_MaxCount) - directions);
    if (count == 0) return 0;
    // Each frame of a new direction is 1 by 1 with value 0.
    const Frame blank{NewFrameHeader(1, 1), {}, ByteMap(1, 1, 0), BitsMap(1, 1)};
    const std::size_t frames = header_.FramesPerDirection;
    // Since frames are stored direction by direction, a new direction is FramesPerDirection
    // consecutive frames starting at at × FramesPerDirection.
    InsertCopies(frames_, std::size_t(at) * frames, std::size_t(count) * frames, blank);
    header_.Directions += uint32_t(count);
    return count;
}

int32_t Dc6Decoder::InsertFrames(const ByteMap& map, int32_t at, int32_t count) {
    int32_t frames = int32_t(header_.FramesPerDirection);
    if (at < 0 || at > frames) return 0;
    count = std::clamp(count, 0, int32_t(DC6_MaxCount) - frames);
    if (count == 0) return 0;
    BitsMap mask;
    // The mask is built from map rather than left empty.
    mask.AssignFrom(map);
    const Frame inserted{
        NewFrameHeader(uint32_t(map.Width()), uint32_t(map.Height())), {}, map, mask};
    // From the last direction back, so the places of those before stay where they were.
    for (std::size_t d = header_.Directions; d-- > 0;)
        InsertCopies(frames_, d * std::size_t(frames) + std::size_t(at), std::size_t(count),
                     inserted);
    // The count is raised only after the loop, whose indices use the old count. With 2 directions
    // of 3 frames and one frame inserted at 1, direction 1's copy goes to index 4 first and
    // direction 0's to index 1, giving f0 new f1 f2 f3 new f4 f5.
    header_.FramesPerDirection += uint32_t(count);
    return count;
}

void Dc6Decoder::ReplaceFrame(int dir, int frame, const ByteMap& map, const BitsMap& mask) {
    if (FrameOutOfRange(dir, frame)) return;
    Frame& replaced = FrameAt(dir, frame);
    replaced.Map = map;
    replaced.Mask = mask;
    replaced.Header.Width = uint32_t(map.Width());
    replaced.Header.Height = uint32_t(map.Height());
    // The conditions found at load time described the old data, so they are cleared; the offsets
    // and other header fields stay.
    replaced.Status = {};
}
