/*
 * Decides whether bytes can be a DC6 sprite before any decoding, by checking them in order: the
 * header's length, the version, the direction and frame counts, the pointer table's extent, then
 * each frame pointer. The first check that fails names the reason and stops the rest. Later checks
 * rely on earlier ones, so the table is only measured once both counts are known to be small. The
 * public function adds a common prefix to the inner reason.
 */
#include "graphics/dc6_identity.h"

#include "graphics/dc6_types.h"

namespace {

std::string CountReason(uint32_t count, const char* what) {
    // Zero passes here, and so does 256 exactly; 257 gives "257 directions, where a sprite has at
    // most 256".
    if (count <= DC6_MaxCount) return {};
    return std::to_string(count) + " " + what + ", where a sprite has at most " +
           std::to_string(DC6_MaxCount);
}

// The first frame pointer that leaves no room for a frame header inside the file.
std::string PointerReason(std::span<const uint8_t> bytes, uint32_t directions, uint32_t frames) {
    const uint64_t size = bytes.size();
    for (uint32_t d = 0; d < directions; ++d)
        for (uint32_t f = 0; f < frames; ++f) {
            const uint64_t pointer =
                DC6_U32At(bytes, DC6_HeaderSize + 4 * (uint64_t(d) * frames + f));
            // A frame must have room for its whole 32-byte header, so a pointer of 100 needs a
            // file of at least 132 bytes; the sum is 64-bit, so a pointer near 2^32 cannot wrap.
            if (pointer + DC6_FrameHeaderSize > size)
                return "direction " + std::to_string(d) + " frame " + std::to_string(f) +
                       " starts at byte " + std::to_string(pointer) + ", outside the file of " +
                       std::to_string(size) + " bytes";
        }
    return {};
}

std::string Reason(std::span<const uint8_t> bytes) {
    if (bytes.size() < DC6_HeaderSize)
        return "the file has " + std::to_string(bytes.size()) + " bytes, fewer than a header's " +
               std::to_string(DC6_HeaderSize);
    if (const uint32_t version = DC6_U32At(bytes, 0); version != DC6_Version)
        return "version " + std::to_string(version) + ", where a sprite has " +
               std::to_string(DC6_Version);
    // These offsets follow the header's field order: version, flags, encoding and termination fill
    // bytes 0 to 15.
    const uint32_t directions = DC6_U32At(bytes, 16), frames = DC6_U32At(bytes, 20);
    if (std::string reason = CountReason(directions, "directions"); !reason.empty()) return reason;
    if (std::string reason = CountReason(frames, "frames per direction"); !reason.empty())
        return reason;
    // Both counts are at most 256 by now, so this is at most 24 + 4 * 65536 bytes; 2 directions of
    // 3 frames end at 48.
    const uint64_t tableEnd = DC6_HeaderSize + 4 * uint64_t(directions) * frames;
    if (tableEnd > bytes.size())
        return "the pointers to " + std::to_string(uint64_t(directions) * frames) +
               " frames end at byte " + std::to_string(tableEnd) + ", outside the file of " +
               std::to_string(bytes.size()) + " bytes";
    return PointerReason(bytes, directions, frames);
}

} // namespace

std::string Dc6NotASpriteReason(std::span<const uint8_t> bytes) {
    const std::string reason = Reason(bytes);
    // An empty reason means a sprite and is passed on unchanged.
    return reason.empty() ? reason : "not a DC6 sprite: " + reason;
}
