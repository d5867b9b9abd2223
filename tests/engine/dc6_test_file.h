/*
 * Builds DC6 files byte by byte so tests can put a fault in an exact field. RawDC6 holds the
 * header words and a direction-major list of RawDC6Frame. BuildDC6 writes the header and a pointer
 * table, appends each frame's 32-byte header, coded bytes and three terminator bytes, then fills
 * in the next-block fields in a second pass once every frame start is known. Nothing checks that
 * the number of frames matches Directions * FramesPerDirection, so inconsistent files can be built
 * on purpose.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Hand-assembled DC6 files for tests, so each fault can be placed exactly.
struct RawDC6Frame {
    RawDC6Frame(uint32_t width = 1, uint32_t height = 1, int32_t offsetX = 0, int32_t offsetY = 0,
                std::vector<uint8_t> coded = {0x80})
        : Width(width), Height(height), OffsetX(offsetX), OffsetY(offsetY),
          Coded(std::move(coded)) {}

    uint32_t Width = 1;
    uint32_t Height = 1;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    std::vector<uint8_t> Coded{0x80};
    // An explicit value is written unchanged, so a test can point it anywhere.
    std::optional<uint32_t> NextBlock; // default: the next frame, or the file size
    // May differ from the real Coded size to fake a wrong length.
    std::optional<uint32_t> Length;    // default: the size of Coded
};

struct RawDC6 {
    uint32_t Version = 6;
    // Only its low byte is used for the three bytes after each frame.
    uint32_t Termination = 0xEEEEEEEE;
    uint32_t Directions = 1;
    uint32_t FramesPerDirection = 1;
    // Each entry gets one pointer whatever Directions and FramesPerDirection say.
    std::vector<RawDC6Frame> Frames; // direction-major, one per pointer
};

inline void PutLE(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

inline void PokeLE(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + std::size_t(i)] = uint8_t(v >> (8 * i));
}

// Header, pointer table (no comment block), then each frame with three terminator bytes.
inline std::vector<uint8_t> BuildDC6(const RawDC6& file) {
    std::vector<uint8_t> out;
    // Six header words: version, the constants 1 and 0, termination, directions, frames per
    // direction.
    for (uint32_t v :
         {file.Version, 1u, 0u, file.Termination, file.Directions, file.FramesPerDirection})
        PutLE(out, v);
    std::size_t table = out.size();
    // Space for the pointers is reserved now and filled in as each frame is appended.
    out.resize(out.size() + 4 * file.Frames.size());
    std::vector<std::size_t> starts;
    for (std::size_t k = 0; k < file.Frames.size(); ++k) {
        const RawDC6Frame& f = file.Frames[k];
        starts.push_back(out.size());
        PokeLE(out, table + 4 * k, uint32_t(out.size()));
        // Eight frame header words: 0, width, height, the two offsets cast to unsigned, 0, a
        // next-block placeholder at +24, and the length.
        for (uint32_t v : {0u, f.Width, f.Height, uint32_t(f.OffsetX), uint32_t(f.OffsetY), 0u, 0u,
                           f.Length.value_or(uint32_t(f.Coded.size()))})
            PutLE(out, v);
        out.insert(out.end(), f.Coded.begin(), f.Coded.end());
        out.insert(out.end(), 3, uint8_t(file.Termination));
    }
    // Done after the loop because a frame's default next block is the start of the frame after it,
    // which is only known once that frame has been written.
    for (std::size_t k = 0; k < file.Frames.size(); ++k) {
        uint32_t next = k + 1 < starts.size() ? uint32_t(starts[k + 1]) : uint32_t(out.size());
        PokeLE(out, starts[k] + 24, file.Frames[k].NextBlock.value_or(next));
    }
    return out;
}
