#pragma once

#include "graphics/uninitialized_allocator.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

using MapBytes = std::vector<uint8_t, UninitializedAllocator<uint8_t>>;

// One byte per pixel (palette indices), row-major, top line first.
class ByteMap {
public:
    // Bytes after the last pixel that a writer of whole blocks may overwrite.
    static constexpr std::size_t Slack = 32;

    ByteMap() = default;
    ByteMap(int width, int height, uint8_t fill = 0) { SetSize(width, height, fill); }

    void SetSize(int width, int height, uint8_t fill = 0);
    // Pixels unspecified: for a caller that writes every one of them.
    void SetSizeToOverwrite(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    uint8_t Value(int x, int y) const { return Contains(x, y) ? Row(y)[x] : 0; }
    void SetValue(int x, int y, uint8_t value) {
        if (Contains(x, y)) Row(y)[x] = value;
    }
    uint8_t* Row(int y) { return bits_.data() + std::size_t(y) * std::size_t(width_); }
    const uint8_t* Row(int y) const { return bits_.data() + std::size_t(y) * std::size_t(width_); }
    std::span<const uint8_t> Bits() const {
        return {bits_.data(), std::size_t(width_) * std::size_t(height_)};
    }

private:
    int width_ = 0;
    int height_ = 0;
    MapBytes bits_;
};

// One bit per pixel, eight to a byte, row-major; bit i of the map is bit (i mod 8) of
// byte i / 8.
class BooleanMap {
public:
    // Bytes after the last byte of bits that a writer of whole words may overwrite.
    static constexpr std::size_t Slack = 32;

    BooleanMap() = default;
    BooleanMap(int width, int height) { SetSize(width, height); }
    virtual ~BooleanMap() = default;

    void SetSize(int width, int height); // every bit clear
    // Bits unspecified: for a caller that writes every one of them.
    void SetSizeToOverwrite(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool Value(int x, int y) const {
        if (!Contains(x, y)) return false;
        const std::size_t i = std::size_t(y) * std::size_t(width_) + std::size_t(x);
        return (bits_[i >> 3] >> (i & 7)) & 1;
    }
    void SetValue(int x, int y, bool value);
    // For a writer of whole words, which may overwrite up to Slack bytes past the bits.
    uint8_t* Data() { return bits_.data(); }
    std::span<const uint8_t> Bits() const { return {bits_.data(), ByteCount()}; }

protected:
    std::size_t ByteCount() const { return (std::size_t(width_) * std::size_t(height_) + 7) / 8; }

    int width_ = 0;
    int height_ = 0;
    MapBytes bits_;
};

// A frame's opacity mask: a set bit marks an opaque pixel.
class BitsMap : public BooleanMap {
public:
    using BooleanMap::BooleanMap;
    // Takes width and height and copies ceil(width * height / 8) bytes of bits.
    void Assign(const BooleanMap& source);
    // A bit set exactly where the byte map holds a value other than 0.
    void AssignFrom(const ByteMap& map);
};
