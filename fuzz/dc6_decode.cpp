// Loads arbitrary bytes as a DC6 sprite: counts and sizes stay clamped, every frame has a
// map and a mask of its header's size, the decoded total stays bounded, bytes taken for a
// sprite load without the faults that make them none, and a small sprite written back by
// mask reads back to the same frames.
#include "graphics/dc6_decoder.h"
#include "graphics/dc6_identity.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

// Checks the invariants; the number of pixels decoded.
std::size_t CheckInvariants(const Dc6Decoder& d) {
    if (d.Directions() > 256 || d.FramesPerDirection() > 256) std::abort();
    std::size_t pixels = 0;
    for (uint32_t dir = 0; dir < d.Directions(); ++dir)
        for (uint32_t f = 0; f < d.FramesPerDirection(); ++f) {
            const ByteMap& map = d.FrameMap(int(dir), int(f));
            const BitsMap& mask = d.FrameMask(int(dir), int(f));
            if (uint32_t(map.Width()) != d.FrameWidth(int(dir), int(f)) ||
                uint32_t(map.Height()) != d.FrameHeight(int(dir), int(f)) ||
                mask.Width() != map.Width() || mask.Height() != map.Height())
                std::abort();
            pixels += map.Bits().size();
        }
    if (pixels > d.DecodeLimit) std::abort();
    return pixels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Dc6Decoder d;
    // A lower bound than the program's (one frame of the largest size and its codes) keeps
    // each run, and the round trip below, fast; the rule is the same.
    d.DecodeLimit = std::size_t(1) << 17;
    d.LoadFromStream(std::span<const uint8_t>(data, size));
    const std::size_t pixels = CheckInvariants(d);
    if (Dc6NotASpriteReason(std::span<const uint8_t>(data, size)).empty() &&
        (d.HeaderStatus().Has(DC6H_BadVersion) || d.HeaderStatus().Has(DC6H_TooManyDirections) ||
         d.HeaderStatus().Has(DC6H_TooManyFrames)))
        std::abort();
    // The round trip is checked on small sprites (frames of up to 128 x 128 pixels), which
    // keeps the runs fast.
    const uint32_t frames = d.Directions() * d.FramesPerDirection();
    if (d.HeaderStatus().Has(DC6H_TooLarge) || frames == 0 || frames > 64 ||
        pixels > (std::size_t(1) << 14))
        return 0;
    auto bytes = d.SaveToStream(true);
    Dc6Decoder back;
    back.LoadFromStream(std::span<const uint8_t>(bytes));
    CheckInvariants(back);
    for (uint32_t dir = 0; dir < d.Directions(); ++dir)
        for (uint32_t f = 0; f < d.FramesPerDirection(); ++f)
            if (!std::ranges::equal(back.FrameMap(int(dir), int(f)).Bits(),
                                    d.FrameMap(int(dir), int(f)).Bits()) ||
                !std::ranges::equal(back.FrameMask(int(dir), int(f)).Bits(),
                                    d.FrameMask(int(dir), int(f)).Bits()))
                std::abort();
    return 0;
}
