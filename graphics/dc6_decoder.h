#pragma once

#include "graphics/dc6_types.h"
#include "graphics/pixel_maps.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A whole DC6 sprite in memory: each frame as an 8-bit map of palette indices and a
// 1-bit opacity mask. Loading never refuses a file; what is wrong with it is recorded in
// the header and frame statuses. A sprite can also be built frame by frame and written.
class Dc6Decoder {
public:
    // Frames are decoded only while their pixels add up to at most this many (room for 256
    // frames of the largest size), so a hostile header cannot make loading allocate without
    // bound...
    static constexpr std::size_t MaxDecodedPixels = std::size_t(16) << 20;
    // ...and while the coded bytes walked add up to at most this many times that, so it
    // cannot make loading loop without bound either. Our writer spends at most three bytes
    // on a pixel (a literal code, its byte and a line end on a line one pixel wide), so
    // every sprite it writes within the pixel budget decodes whole.
    static constexpr std::size_t CodedBytesPerPixel = 3;
    // The pixel bound LoadFromStream applies; callers that only probe files (the fuzzer)
    // lower it.
    std::size_t DecodeLimit = MaxDecodedPixels;

    Dc6Decoder() { Reset(); }

    // An empty sprite: version 6, flags 1, encoding 0, termination 0xCDCDCDCD, no frames.
    void Reset();

    // Replaces the whole content; an absent stream changes nothing.
    void LoadFromStream(std::optional<std::span<const uint8_t>> stream);
    // Loads a file; returns false (and changes nothing) when it cannot be read.
    bool LoadFromFile(const std::string& fileName);

    // The complete file: frames coded from their masks when useMasks, else from values.
    std::vector<uint8_t> SaveToStream(bool useMasks);
    // Writes SaveToStream's bytes atomically; throws std::runtime_error when the file
    // cannot be created. Callers insert at least one direction and one frame first.
    void SaveToFile(const std::string& fileName, bool useMasks);

    // Results: how many directions or frames were inserted (0 when at is out of range).
    int32_t InsertDirections(int32_t at, int32_t count);
    int32_t InsertFrames(const ByteMap& map, int32_t at, int32_t count);
    // Gives a frame new pixels and opacity (mask the size of map), its size map's; offsets
    // and the other frames stay. Out of range: nothing.
    void ReplaceFrame(int dir, int frame, const ByteMap& map, const BitsMap& mask);

    uint32_t Directions() const { return header_.Directions; }
    uint32_t FramesPerDirection() const { return header_.FramesPerDirection; }
    const Dc6MainHeader& Header() const { return header_; }
    Dc6HeaderStatus HeaderStatus() const { return headerStatus_; }
    // The frame's status; empty when out of range.
    Dc6FrameStatus FrameStatus(int dir, int frame) const;
    // The frame's header for direct update (offsets); nullptr when out of range.
    Dc6FrameHeader* FrameHeader(int dir, int frame);
    const Dc6FrameHeader* FrameHeader(int dir, int frame) const;

    // dir and frame are clamped into the loaded ranges; an empty sprite gives an empty map.
    const ByteMap& FrameMap(int dir, int frame) const;
    const BitsMap& FrameMask(int dir, int frame) const;

    // Header fields; 0 when dir or frame is out of range.
    uint32_t FrameWidth(int dir, int frame) const;
    uint32_t FrameHeight(int dir, int frame) const;
    int32_t FrameOffsetX(int dir, int frame) const;
    int32_t FrameOffsetY(int dir, int frame) const;
    uint32_t FrameLength(int dir, int frame) const;
    // Out of range: nothing.
    void SetFrameWidth(int dir, int frame, uint32_t value);
    void SetFrameHeight(int dir, int frame, uint32_t value);
    void SetFrameNextBlock(int dir, int frame, uint32_t value);
    void SetFrameLength(int dir, int frame, uint32_t value);

    // Pointer table entry; reading out of range gives 0, writing out of range does nothing.
    uint32_t FramePointer(int index) const;
    void SetFramePointer(int index, uint32_t value);

    // The frame's mask bit; false outside the directions, frames, width or height.
    bool IsOpaque(int dir, int frame, int x, int y) const;
    bool FrameOutOfRange(int dir, int frame) const;

    const std::string& Comment() const { return comment_; }
    void SetComment(const std::string& text) { comment_ = text.substr(0, 63); }

    // Coded pixel data of one frame followed by the three terminator bytes.
    std::vector<uint8_t> EncodeFrame(int dir, int frame, bool useMasks) const;

    // The comment block's text steps.
    static std::string ScrambleText(const std::string& text);
    static std::string UnscrambleText(const std::string& text);
    static std::string EncodeText64(const std::string& bytes);
    static std::string DecodeText64(const std::string& text);

private:
    class Reader;
    // Everything of one frame in one place: a small sprite costs few allocations.
    struct Frame {
        Dc6FrameHeader Header;
        Dc6FrameStatus Status;
        ByteMap Map;
        BitsMap Mask;
    };
    // Frames direction by direction; dir and frame within the counts.
    Frame& FrameAt(int dir, int frame) { return frames_[FrameIndex(dir, frame)]; }
    const Frame& FrameAt(int dir, int frame) const { return frames_[FrameIndex(dir, frame)]; }
    // The frame at dir and frame clamped into the counts; nullptr when there is none.
    const Frame* ClampedFrame(int dir, int frame) const;
    std::size_t FrameIndex(int dir, int frame) const {
        return std::size_t(dir) * header_.FramesPerDirection + std::size_t(frame);
    }
    void ReadHeaders(Reader& stream);
    void CapCountsByPointerRoom(uint64_t fileSize);
    void ReadComment(Reader& stream);
    void ReadFrameHeader(Reader& stream, int dir, int frame);
    void DecodeFrame(int dir, int frame, uint8_t fill, Reader& stream);
    bool TakeFromBudget(std::size_t pixels, std::size_t codes);
    void LeaveUndecoded(int dir, int frame);
    void ResizeFrameArrays();
    std::array<uint8_t, DC6_CommentSize> StoreComment();

    Dc6MainHeader header_;
    Dc6HeaderStatus headerStatus_;
    std::vector<Frame> frames_;
    std::string comment_;
    std::array<uint8_t, DC6_CommentSize> commentBuffer_{};
    std::size_t decodedPixels_ = 0;
    std::size_t walkedCodes_ = 0;
};
