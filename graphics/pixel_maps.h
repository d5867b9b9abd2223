#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// One byte per pixel (palette indices), row-major, top line first.
class TByteMap {
public:
    TByteMap() = default;
    TByteMap(int width, int height, uint8_t fill = 0) { SetSize(width, height, fill); }

    void SetSize(int width, int height, uint8_t fill = 0);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    uint8_t Value(int x, int y) const { return Contains(x, y) ? Row(y)[x] : 0; }
    void SetValue(int x, int y, uint8_t value) {
        if (Contains(x, y)) Row(y)[x] = value;
    }
    uint8_t* Row(int y) { return bits_.data() + std::size_t(y) * std::size_t(width_); }
    const uint8_t* Row(int y) const { return bits_.data() + std::size_t(y) * std::size_t(width_); }
    const std::vector<uint8_t>& Bits() const { return bits_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bits_;
};

// One bit per pixel, eight to a byte, row-major; bit i of the map is bit (i mod 8) of
// byte i / 8.
class TBooleanMap {
public:
    TBooleanMap() = default;
    TBooleanMap(int width, int height) { SetSize(width, height); }
    virtual ~TBooleanMap() = default;

    void SetSize(int width, int height); // every bit clear
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool Value(int x, int y) const {
        if (!Contains(x, y)) return false;
        const std::size_t i = std::size_t(y) * std::size_t(width_) + std::size_t(x);
        return (bits_[i >> 3] >> (i & 7)) & 1;
    }
    void SetValue(int x, int y, bool value);
    // Sets count bits from (x, y) on along the line, whole bytes at once; the part that
    // falls outside the line is left alone.
    void SetRun(int x, int y, int count) {
        if (!Contains(x, y)) return;
        count = std::min(count, width_ - x);
        if (count <= 0) return;
        const std::size_t first = std::size_t(y) * std::size_t(width_) + std::size_t(x);
        const std::size_t last = first + std::size_t(count) - 1;
        const std::size_t firstByte = first >> 3, lastByte = last >> 3;
        const auto head = uint8_t(0xFFu << (first & 7));
        const auto tail = uint8_t(0xFFu >> (7 - (last & 7)));
        uint8_t* bits = bits_.data();
        if (firstByte == lastByte) {
            bits[firstByte] |= uint8_t(head & tail);
            return;
        }
        bits[firstByte] |= head;
        for (std::size_t i = firstByte + 1; i < lastByte; ++i)
            bits[i] = 0xFF;
        bits[lastByte] |= tail;
    }
    const std::vector<uint8_t>& Bits() const { return bits_; }

protected:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bits_;
};

// A frame's opacity mask: a set bit marks an opaque pixel.
class TBitsMap : public TBooleanMap {
public:
    using TBooleanMap::TBooleanMap;
    // Takes width and height and copies ceil(width * height / 8) bytes of bits.
    void Assign(const TBooleanMap& source);
    // A bit set exactly where the byte map holds a value other than 0.
    void AssignFrom(const TByteMap& map);
};
