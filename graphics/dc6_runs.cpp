#include "graphics/dc6_runs.h"

#include "graphics/dc6_types.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// The most pixels one code places.
constexpr int LongestRun = 127;
// A run is written in whole blocks, so its length decides one branch: up to ShortRun
// pixels are one copy of that many bytes and one word of bits; a longer run is two
// copies of LongBlock bytes, the second ending at the run's end when it is longer than
// one block, and three words of bits.
constexpr int ShortRun = 32;
constexpr int LongBlock = 64;
// How far past a line's end its pixels or bits may be written: the start of the line
// below is kept aside while a line is decoded and put back at the line's end.
constexpr int PixelReach = ShortRun;
constexpr int BitReach = 32;

static_assert(ByteMap::Slack >= std::size_t(PixelReach) &&
              BooleanMap::Slack >= std::size_t(BitReach));

constexpr uint64_t Ones(int n) {
    return (uint64_t(1) << n) - 1;
}

uint64_t LoadWord(const uint8_t* from) {
    uint64_t word;
    std::memcpy(&word, from, sizeof word);
    return word;
}

void StoreWord(uint8_t* to, uint64_t word) {
    std::memcpy(to, &word, sizeof word);
}

// Copies n bytes (at most LongestRun) in whole blocks, reading and writing no further
// than max(n, LongBlock) bytes, and no further than ShortRun bytes when n is at most
// ShortRun.
inline void CopyRun(uint8_t* to, const uint8_t* from, int n) {
    if (n <= ShortRun) {
        std::memcpy(to, from, ShortRun);
        return;
    }
    const int tail = std::max(n - LongBlock, 0);
    std::memcpy(to, from, LongBlock);
    std::memcpy(to + tail, from + tail, LongBlock);
}

// Writes a line's opacity bits in order, a run at a time, with no branch on the run's
// kind. Bytes before out_ are final; the low count_ bits of pending_ are those of the
// byte at out_. A run writes one word from out_, or three when longer than ShortRun, so
// bytes up to BitReach past the last bit may be overwritten.
class BitWriter {
public:
    void Start(uint8_t* bits, std::size_t firstBit) {
        out_ = bits + (firstBit >> 3);
        count_ = int(firstBit & 7);
        pending_ = 0;
    }

    // n is at most LongestRun.
    void AppendRun(bool opaque, int n) {
        const uint64_t fill = uint64_t(0) - uint64_t(opaque);
        const uint64_t head = pending_ | (fill << count_);
        StoreWord(out_, head);
        if (n > ShortRun) {
            StoreWord(out_ + 8, fill);
            StoreWord(out_ + 16, fill);
        }
        count_ += n;
        const int advance = count_ >> 3;
        out_ += advance;
        count_ &= 7;
        // The byte now at out_ is one of those just written: a byte of head (which keeps
        // its earlier bits when the run ends where it began) or of the fill.
        pending_ = (head >> (8 * std::min(advance, 7))) & Ones(count_);
    }

    // Ends the line onto the saved bytes of the line below, from the byte holding the
    // line's last bits on.
    void EndOnto(const uint8_t* below) {
        std::memcpy(out_, below, BitReach);
        StoreWord(out_, pending_ | (LoadWord(below) & ~Ones(count_)));
    }

private:
    uint8_t* out_ = nullptr;
    uint64_t pending_ = 0;
    int count_ = 0;
};

// Decodes lines from the bottom up, writing runs in whole blocks and bits in whole words;
// these may reach into the line below, already decoded, whose first bytes of pixels and
// of bits are kept aside and put back at the line's end. The bottom line reaches only
// into the maps' slack. A line's start and end are inlined into the decoding loop: as
// calls they cost a tenth of the decoding time of sprites with runs of about 20 pixels.
class RunPlacer {
public:
    RunPlacer(ByteMap& map, BitsMap& mask, const uint8_t* fillRow, const uint8_t* fileEnd)
        : map_(map), mask_(mask), fillRow_(fillRow), fileEnd_(fileEnd), width_(map.Width()),
          y_(map.Height() - 1) {
        StartLine();
    }

    // Places runs while they fit the line; returns the first code it leaves: a line end,
    // a run reaching past the line, or fastEnd. The loop works on local copies: its block
    // and word writes could change any member as far as the compiler knows.
    const uint8_t* PlaceRuns(const uint8_t* data, const uint8_t* fastEnd) {
        BitWriter bits = bits_;
        uint8_t* to = row_ + x_;
        uint8_t* const lineEnd = row_ + width_;
        const uint8_t* const fill = fillRow_;
        while (data < fastEnd) {
            const uint8_t c = *data;
            const int n = c & 0x7F;
            if (n > lineEnd - to) break;
            if (c < 0x80) {
                CopyRun(to, data + 1, n);
                bits.AppendRun(true, n);
                data += n + 1;
            } else {
                if (n == 0) break;
                CopyRun(to, fill, n);
                bits.AppendRun(false, n);
                ++data;
            }
            to += n;
        }
        bits_ = bits;
        x_ = int(to - row_);
        return data;
    }

    // Places the code at data, cutting its run at the line's and the file's end; returns
    // where the next code is, or nullptr once the top line has ended.
    [[gnu::always_inline]] const uint8_t* PlaceOne(const uint8_t* data) {
        const uint8_t c = *data++;
        const int n = c & 0x7F;
        if (c < 0x80) {
            const auto run = std::min<std::ptrdiff_t>(n, fileEnd_ - data);
            const int placed = int(std::min<std::ptrdiff_t>(run, width_ - x_));
            std::memcpy(row_ + x_, data, std::size_t(placed));
            bits_.AppendRun(true, placed);
            x_ += placed;
            return data + run;
        }
        if (n > 0) {
            PlaceFill(std::min(n, width_ - x_));
            return data;
        }
        EndLine();
        if (--y_ < 0) return nullptr;
        StartLine();
        return data;
    }

    // The codes ran out: the rest of this line and every line above are transparent.
    // This line's bits cleared the bits before it in its first byte.
    void Finish() {
        EndLine();
        const std::size_t above = std::size_t(y_) * std::size_t(width_);
        std::memset(map_.Row(0), fillRow_[0], above);
        std::memset(mask_.Data(), 0, above >> 3);
    }

private:
    void PlaceFill(int n) {
        for (int part = std::min(n, LongestRun); n > 0; n -= part, part = std::min(n, LongestRun)) {
            CopyRun(row_ + x_, fillRow_, part);
            bits_.AppendRun(false, part);
            x_ += part;
        }
    }

    uint8_t* BitsBelow() {
        return mask_.Data() + ((std::size_t(y_ + 1) * std::size_t(width_)) >> 3);
    }

    bool BottomLine() const { return y_ + 1 == map_.Height(); }

    // Below the bottom line lie only the bits past the mask's last, which stay clear.
    [[gnu::always_inline]] void StartLine() {
        x_ = 0;
        row_ = map_.Row(y_);
        bits_.Start(mask_.Data(), std::size_t(y_) * std::size_t(width_));
        if (BottomLine()) {
            std::memset(bitsBelow_, 0, BitReach);
            return;
        }
        std::memcpy(pixelsBelow_, map_.Row(y_ + 1), PixelReach);
        std::memcpy(bitsBelow_, BitsBelow(), BitReach);
    }

    [[gnu::always_inline]] void EndLine() {
        if (x_ < width_) PlaceFill(width_ - x_);
        bits_.EndOnto(bitsBelow_);
        if (!BottomLine()) std::memcpy(map_.Row(y_ + 1), pixelsBelow_, PixelReach);
    }

    ByteMap& map_;
    BitsMap& mask_;
    const uint8_t* const fillRow_;
    const uint8_t* const fileEnd_;
    const int width_;
    int y_;
    int x_ = 0;
    uint8_t* row_ = nullptr;
    BitWriter bits_;
    uint8_t pixelsBelow_[PixelReach];
    uint8_t bitsBelow_[BitReach];
};

// Where PlaceRuns must stop so that no run's blocks read past the file.
const uint8_t* FastEnd(std::span<const uint8_t> coded, const uint8_t* fileEnd) {
    const std::ptrdiff_t room = fileEnd - coded.data() - 1 - LongestRun;
    return coded.data() + std::clamp<std::ptrdiff_t>(room, 0, std::ptrdiff_t(coded.size()));
}

} // namespace

void DecodeRuns(std::span<const uint8_t> coded, const uint8_t* fileEnd, uint8_t fill, ByteMap& map,
                BitsMap& mask) {
    assert(map.Width() <= int(DC6_MaxCount));
    if (map.Width() == 0 || map.Height() == 0) return;
    uint8_t fillRow[LongestRun + 1];
    std::memset(fillRow, fill, sizeof fillRow);
    RunPlacer placer(map, mask, fillRow, fileEnd);
    const uint8_t* data = coded.data();
    const uint8_t* const end = data + coded.size();
    const uint8_t* const fastEnd = FastEnd(coded, fileEnd);
    while (data < end) {
        data = placer.PlaceRuns(data, fastEnd);
        if (data >= end) break;
        if (!(data = placer.PlaceOne(data))) return;
    }
    placer.Finish();
}
