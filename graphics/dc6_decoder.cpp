/*
 * Loads a DC6 sprite from bytes and never refuses it. ReadHeaders reads the main header and caps
 * its counts, then reads the pointer table, the optional comment and every frame header.
 * LoadFromStream then decodes each frame's runs into its map and mask. Each oddity found becomes a
 * header or frame status condition instead of an error. A budget of pixels and coded bytes,
 * cleared by Reset at the start of each load, decides which frames are decoded; frames beyond it
 * are left as 0 by 0 maps.
 */
#include "graphics/dc6_decoder.h"

#include "base/file_bytes.h"
#include "graphics/dc6_runs.h"

#include <algorithm>

// A read position over the file's bytes. Reading past the end yields zeros, so header
// fields lying past the end keep their zero values.
class Dc6Decoder::Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    uint64_t Size() const { return bytes_.size(); }
    uint64_t Position() const { return pos_; }
    void Seek(uint64_t pos) { pos_ = pos; }
    std::span<const uint8_t> Bytes() const { return bytes_; }

    // The position moves four bytes even past the end, so every later field also reads as zero.
    uint32_t U32() {
        const uint32_t v = DC6_U32At(bytes_, pos_);
        pos_ += 4;
        return v;
    }

private:
    std::span<const uint8_t> bytes_;
    uint64_t pos_ = 0;
};

namespace {

// Zero sets the too-small condition, above 256 clamps and sets the too-big one.
uint32_t CheckCount(uint32_t value, auto& status, auto tooSmall, auto tooBig) {
    // Zero passes the second test and is returned unchanged, so it sets only the too-small
    // condition.
    if (value == 0) status.Add(tooSmall);
    if (value > DC6_MaxCount) {
        status.Add(tooBig);
        return DC6_MaxCount;
    }
    return value;
}

} // namespace

void Dc6Decoder::Reset() {
    header_ = Dc6MainHeader{};
    headerStatus_ = {};
    frames_.clear();
    comment_.clear();
    commentBuffer_.fill(0);
    decodedPixels_ = 0;
    walkedCodes_ = 0;
}

void Dc6Decoder::LoadFromStream(std::optional<std::span<const uint8_t>> stream) {
    if (!stream) return;
    // Resetting first means a reload starts with no frames and a full decode budget; an absent
    // stream has already returned and keeps the old sprite.
    Reset();
    Reader reader(*stream);
    ReadHeaders(reader);
    for (uint32_t d = 0; d < header_.Directions; ++d)
        for (uint32_t f = 0; f < header_.FramesPerDirection; ++f)
            DecodeFrame(int(d), int(f), 0, reader);
}

bool Dc6Decoder::LoadFromFile(const std::string& fileName) {
    auto bytes = ReadFileBytes(fileName);
    if (!bytes) return false;
    LoadFromStream(std::span<const uint8_t>(*bytes));
    return true;
}

// The order matters: counts are capped before the pointer table is sized from them, pointers are
// read before ReadComment finds the comment through them, and frame arrays are sized before frame
// headers are written into them.
void Dc6Decoder::ReadHeaders(Reader& stream) {
    stream.Seek(0);
    header_.Version = stream.U32();
    header_.Flags = stream.U32();
    header_.Encoding = stream.U32();
    header_.Termination = stream.U32();
    uint32_t directions = stream.U32();
    uint32_t frames = stream.U32();
    if (header_.Version != DC6_Version) headerStatus_.Add(DC6H_BadVersion);
    if (header_.Termination != DC6_TerminationCD && header_.Termination != DC6_TerminationEE)
        headerStatus_.Add(DC6H_BadTermination);
    header_.Directions =
        CheckCount(directions, headerStatus_, DC6H_NoDirections, DC6H_TooManyDirections);
    header_.FramesPerDirection =
        CheckCount(frames, headerStatus_, DC6H_NoFrames, DC6H_TooManyFrames);
    CapCountsByPointerRoom(stream.Size());
    std::size_t n = std::size_t(header_.Directions) * header_.FramesPerDirection;
    header_.Pointers.resize(n);
    for (auto& pointer : header_.Pointers)
        pointer = stream.U32();
    ReadComment(stream);
    ResizeFrameArrays();
    for (uint32_t d = 0; d < header_.Directions; ++d)
        for (uint32_t f = 0; f < header_.FramesPerDirection; ++f)
            ReadFrameHeader(stream, int(d), int(f));
}

void Dc6Decoder::CapCountsByPointerRoom(uint64_t fileSize) {
    // A header cannot declare more frames than its file has pointers for, so a hostile
    // header costs what its bytes cost.
    if (header_.Directions == 0 || header_.FramesPerDirection == 0) return;
    // Each pointer takes four bytes after the main header. With a file of DC6_HeaderSize + 20
    // bytes, room is 5, so a header declaring 3 directions of 8 frames is cut to 5 frames, then to
    // 5 / 5 = 1 direction.
    uint64_t room = fileSize > DC6_HeaderSize ? (fileSize - DC6_HeaderSize) / 4 : 0;
    if (header_.FramesPerDirection > room) {
        header_.FramesPerDirection = uint32_t(room);
        headerStatus_.Add(DC6H_TooManyFrames);
    }
    uint32_t frames = header_.FramesPerDirection;
    uint64_t directionRoom = frames > 0 ? room / frames : 0;
    if (header_.Directions > directionRoom) {
        header_.Directions = uint32_t(directionRoom);
        headerStatus_.Add(DC6H_TooManyDirections);
    }
}

void Dc6Decoder::ReadComment(Reader& stream) {
    const auto& pointers = header_.Pointers;
    if (pointers.empty()) return;
    // The comment block is expected between the pointer table and the earliest frame, and it is
    // read only when that gap is exactly DC6_CommentSize bytes.
    int64_t smallest = *std::min_element(pointers.begin(), pointers.end());
    int64_t tableEnd = DC6_HeaderSize + 4 * int64_t(pointers.size());
    if (smallest - tableEnd != DC6_CommentSize) return;
    auto bytes = stream.Bytes();
    for (std::size_t i = 0; i < DC6_CommentSize; ++i) {
        uint64_t at = uint64_t(tableEnd) + i;
        // Bytes past the end of the file read as zero, as in Reader.
        commentBuffer_[i] = at < bytes.size() ? bytes[at] : 0;
    }
    // The first byte holds the stored text's length, capped so the text stays inside the block.
    std::size_t length = std::min<std::size_t>(commentBuffer_[0], DC6_CommentSize - 1);
    std::string stored(reinterpret_cast<const char*>(&commentBuffer_[1]), length);
    // The result is cut to 63 characters, the same bound SetComment keeps.
    comment_ = UnscrambleText(DecodeText64(stored)).substr(0, 63);
}

void Dc6Decoder::ResizeFrameArrays() {
    frames_.assign(std::size_t(header_.Directions) * header_.FramesPerDirection, Frame{});
}

void Dc6Decoder::ReadFrameHeader(Reader& stream, int dir, int frame) {
    // This is the FrameIndex order, which the pointer table shares with one entry per frame.
    std::size_t k = std::size_t(dir) * header_.FramesPerDirection + std::size_t(frame);
    uint32_t pointer = header_.Pointers[k];
    Dc6FrameHeader& h = FrameAt(dir, frame).Header;
    Dc6FrameStatus& status = FrameAt(dir, frame).Status;
    // A pointer past the end of the file gives an all-zero header through Reader.
    stream.Seek(pointer);
    h.Flip = stream.U32();
    h.Width = CheckCount(stream.U32(), status, DC6F_WidthToSmall, DC6F_WidthToBig);
    h.Height = CheckCount(stream.U32(), status, DC6F_HeightToSmall, DC6F_HeightToBig);
    h.OffsetX = int32_t(stream.U32());
    h.OffsetY = int32_t(stream.U32());
    h.Reserved = stream.U32();
    h.NextBlock = stream.U32();
    // The last frame's next block is expected at the end of the file, which is where SaveToStream
    // puts it.
    uint64_t expected = k + 1 < header_.Pointers.size() ? header_.Pointers[k + 1] : stream.Size();
    if (h.NextBlock != expected) status.Add(DC6F_MismachNextBlock);
    h.Length = stream.U32();
    // The length is checked against the room before the next block. A frame at 100 with its next
    // block at 150 and a length of 60 gets DC6F_SizeToBig, because 50 < 60.
    if (h.Length == 0)
        status.Add(DC6F_SizeToSmall);
    else if (uint32_t(h.NextBlock - pointer) < h.Length)
        status.Add(DC6F_SizeToBig);
}

void Dc6Decoder::DecodeFrame(int dir, int frame, uint8_t fill, Reader& stream) {
    Dc6FrameHeader& h = FrameAt(dir, frame).Header;
    uint64_t start =
        uint64_t(
            header_.Pointers[std::size_t(dir) * header_.FramesPerDirection + std::size_t(frame)]) +
        DC6_FrameHeaderSize;
    // The coded bytes are clipped to what the file holds after the frame header, so a declared
    // length never reads past the end.
    uint64_t available = start < stream.Size() ? stream.Size() - start : 0;
    uint64_t coded = std::min<uint64_t>(h.Length, available);
    const std::size_t pixels = std::size_t(h.Width) * h.Height;
    // A frame without pixels walks none of its codes.
    if (!TakeFromBudget(pixels, pixels ? std::size_t(coded) : 0)) {
        LeaveUndecoded(dir, frame);
        return;
    }
    ByteMap& map = FrameAt(dir, frame).Map;
    BitsMap& mask = FrameAt(dir, frame).Mask;
    int width = int(h.Width), height = int(h.Height);
    // Every pixel and bit is written by the decoding, so neither is cleared first.
    map.SetSizeToOverwrite(width, height);
    mask.SetSizeToOverwrite(width, height);
    if (width == 0 || height == 0) return;
    // When nothing is to be read, the pointer stays at the file's start rather than at a start
    // that may lie past the buffer.
    const uint8_t* data = stream.Bytes().data() + (coded ? start : 0);
    // A literal run is read whole even past the declared length, but never past the file.
    const uint8_t* fileEnd = stream.Bytes().data() + stream.Size();
    DecodeRuns({data, std::size_t(coded)}, fileEnd, fill, map, mask);
}

// Pixels and coded bytes are bounded apart, so a file declaring thousands of large frames
// over the same data cannot make loading allocate or loop without bound.
bool Dc6Decoder::TakeFromBudget(std::size_t pixels, std::size_t codes) {
    const std::size_t codeLimit = DecodeLimit * CodedBytesPerPixel;
    // Subtracting the min keeps the remaining room from wrapping when a counter is at or past its
    // limit. With 16,777,216 pixels allowed and 16,000,000 used, a 1024 by 1024 frame of 1,048,576
    // pixels is refused, yet a later 512 by 512 frame of 262,144 pixels still fits, because a
    // refusal takes nothing from the budget.
    if (pixels > DecodeLimit - std::min(decodedPixels_, DecodeLimit) ||
        codes > codeLimit - std::min(walkedCodes_, codeLimit))
        return false;
    decodedPixels_ += pixels;
    walkedCodes_ += codes;
    return true;
}

void Dc6Decoder::LeaveUndecoded(int dir, int frame) {
    headerStatus_.Add(DC6H_TooLarge);
    Frame& left = FrameAt(dir, frame);
    left.Status.Add(DC6F_NotDecoded);
    // The header size is zeroed so it agrees with the emptied map and mask.
    left.Header.Width = left.Header.Height = 0;
    left.Map.SetSize(0, 0);
    left.Mask.SetSize(0, 0);
}
