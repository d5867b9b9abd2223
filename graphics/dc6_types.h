#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The plain records of a DC6 sprite file; all integers are little-endian in the file.

using CardinalArray = std::vector<uint32_t>;

constexpr uint32_t DC6_Version = 6;
constexpr uint32_t DC6_TerminationCD = 0xCDCDCDCD;
constexpr uint32_t DC6_TerminationEE = 0xEEEEEEEE;
constexpr uint32_t DC6_MaxCount = 256;   // directions, frames per direction, width, height
constexpr uint32_t DC6_HeaderSize = 24;  // six fields before the pointer table
constexpr uint32_t DC6_CommentSize = 64; // block between the pointer table and frame 0
constexpr uint32_t DC6_FrameHeaderSize = 32;

// The little-endian 32-bit value at a byte offset; bytes past the end read as zero, so a cut
// file reads as short values that the callers' checks then refuse.
inline uint32_t DC6_U32At(std::span<const uint8_t> bytes, uint64_t at) {
    uint32_t v = 0;
    for (uint64_t i = 0; i < 4; ++i)
        if (at + i < bytes.size()) v |= uint32_t(bytes[at + i]) << (8 * i);
    return v;
}

struct Dc6MainHeader {
    uint32_t Version = DC6_Version;
    uint32_t Flags = 1;
    uint32_t Encoding = 0;
    uint32_t Termination = DC6_TerminationCD;
    uint32_t Directions = 0;
    uint32_t FramesPerDirection = 0;
    CardinalArray Pointers; // direction-major: entry d * FramesPerDirection + f
};

struct Dc6FrameHeader {
    uint32_t Flip = 0;
    uint32_t Width = 0;
    uint32_t Height = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    uint32_t Reserved = 0;
    uint32_t NextBlock = 0;
    uint32_t Length = 0;
};

// Header conditions. DC6H_TooLarge marks a file whose frames together would decode to
// more pixels than a decoder accepts; the frames past that budget load as 0 x 0 and carry
// DC6F_NotDecoded.
enum Dc6HeaderCondition : uint8_t {
    DC6H_BadVersion,
    DC6H_BadTermination,
    DC6H_NoDirections,
    DC6H_TooManyDirections,
    DC6H_NoFrames,
    DC6H_TooManyFrames,
    DC6H_TooLarge,
};
constexpr int DC6H_Count = 7;

enum Dc6FrameCondition : uint8_t {
    DC6F_WidthToSmall,
    DC6F_WidthToBig,
    DC6F_HeightToSmall,
    DC6F_HeightToBig,
    DC6F_MismachNextBlock,
    DC6F_SizeToSmall,
    DC6F_SizeToBig,
    DC6F_NotDecoded,
};
constexpr int DC6F_Count = 8;

// A small set over one of the condition enumerations, one bit per member.
template <typename Condition> class ConditionSet {
public:
    bool Has(Condition c) const { return (bits_ >> unsigned(c)) & 1u; }
    void Add(Condition c) { bits_ = uint8_t(bits_ | (1u << unsigned(c))); }
    bool Empty() const { return bits_ == 0; }
    uint8_t Bits() const { return bits_; }
    friend bool operator==(const ConditionSet&, const ConditionSet&) = default;

private:
    uint8_t bits_ = 0;
};

using Dc6HeaderStatus = ConditionSet<Dc6HeaderCondition>;
using Dc6FrameStatus = ConditionSet<Dc6FrameCondition>;

const char* DC6HeaderConditionName(Dc6HeaderCondition c);
const char* DC6FrameConditionName(Dc6FrameCondition c);
