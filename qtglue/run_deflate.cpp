#include "qtglue/run_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

constexpr int EndOfBlock = 256;
constexpr int LiteralLengthSymbols = 286;
constexpr int CodeLengthSymbols = 19;
constexpr int MaxCodeBits = 15;
constexpr int MaxCodeLengthBits = 7;
constexpr int ShortestRun = 3;
constexpr int LongestRun = 258;
// A stored block holds at most this many bytes, so every block may fall back to one.
constexpr std::size_t BlockBytes = 65535;

// The run lengths' symbols from 257 on: the shortest length of each and its extra bits.
constexpr std::array<uint16_t, 29> LengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                 15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> LengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The order in which a block header gives the code-length code's lengths.
constexpr std::array<uint8_t, CodeLengthSymbols> CodeLengthOrder = {
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// For each run length, its index into LengthBase.
constexpr std::array<uint8_t, LongestRun + 1> LengthIndexes = [] {
    std::array<uint8_t, LongestRun + 1> indexes{};
    for (int length = ShortestRun; length <= LongestRun; ++length) {
        uint8_t index = 0;
        while (std::size_t(index) + 1 < LengthBase.size() && LengthBase[index + 1] <= length)
            ++index;
        indexes[std::size_t(length)] = index;
    }
    return indexes;
}();

// A literal byte, or a run of the byte before it (its length with RunMark).
constexpr uint16_t RunMark = 0x8000;

struct Code {
    uint16_t Bits = 0; // bit-reversed: deflate sends a code's first bit first
    uint8_t Length = 0;
};

struct CodedSymbol {
    uint32_t Key; // the count, then the code length
    uint16_t Index;
};

// The symbols used, rarest first, with at least two: every code is then complete.
template <std::size_t N> std::vector<CodedSymbol> UsedSymbols(std::array<uint32_t, N> count) {
    auto usedSymbols = std::count_if(count.begin(), count.end(), [](uint32_t c) { return c > 0; });
    for (std::size_t s = 0; usedSymbols < 2; ++s)
        if (count[s] == 0) {
            count[s] = 1;
            ++usedSymbols;
        }
    std::vector<CodedSymbol> used;
    for (std::size_t s = 0; s < N; ++s)
        if (count[s] > 0) used.push_back({count[s], uint16_t(s)});
    std::sort(used.begin(), used.end(), [](const CodedSymbol& a, const CodedSymbol& b) {
        return a.Key < b.Key || (a.Key == b.Key && a.Index < b.Index);
    });
    return used;
}

// Moffat and Katajainen's in-place minimum-redundancy code lengths: the counts of symbols
// sorted rarest first become their lengths.
void MinimumRedundancyLengths(std::vector<CodedSymbol>& used) {
    const int n = int(used.size());
    used[0].Key += used[1].Key;
    int root = 0, leaf = 2;
    for (int next = 1; next < n - 1; ++next) {
        if (leaf >= n || used[root].Key < used[leaf].Key) {
            used[next].Key = used[root].Key;
            used[root++].Key = uint32_t(next);
        } else {
            used[next].Key = used[leaf++].Key;
        }
        if (leaf >= n || (root < next && used[root].Key < used[leaf].Key)) {
            used[next].Key += used[root].Key;
            used[root++].Key = uint32_t(next);
        } else {
            used[next].Key += used[leaf++].Key;
        }
    }
    used[n - 2].Key = 0;
    for (int next = n - 3; next >= 0; --next)
        used[next].Key = used[used[next].Key].Key + 1;
    int available = 1, taken = 0, depth = 0;
    for (int parent = n - 2, next = n - 1; available > 0;
         available = 2 * taken, ++depth, taken = 0) {
        while (parent >= 0 && int(used[parent].Key) == depth) {
            ++taken;
            --parent;
        }
        while (available > taken) {
            used[next--].Key = uint32_t(depth);
            --available;
        }
    }
}

// How many codes of each length, none over maxBits: longer ones are cut, and shorter codes
// lengthened until the code is complete again.
std::array<int, 32> LimitedLengthCounts(const std::vector<CodedSymbol>& lengths, int maxBits) {
    std::array<int, 32> perLength{};
    for (const CodedSymbol& symbol : lengths)
        ++perLength[std::min<std::size_t>(symbol.Key, perLength.size() - 1)];
    for (int length = maxBits + 1; length < int(perLength.size()); ++length) {
        perLength[std::size_t(maxBits)] += perLength[std::size_t(length)];
        perLength[std::size_t(length)] = 0;
    }
    uint32_t kraft = 0;
    for (int length = 1; length <= maxBits; ++length)
        kraft += uint32_t(perLength[std::size_t(length)]) << (maxBits - length);
    for (; kraft > (1u << maxBits); --kraft) {
        --perLength[std::size_t(maxBits)];
        for (int length = maxBits - 1; length > 0; --length)
            if (perLength[std::size_t(length)] > 0) {
                --perLength[std::size_t(length)];
                perLength[std::size_t(length) + 1] += 2;
                break;
            }
    }
    return perLength;
}

// Huffman code lengths, none longer than maxBits, for symbols used count[s] times.
template <std::size_t N>
std::array<uint8_t, N> CodeLengths(const std::array<uint32_t, N>& count, int maxBits) {
    std::vector<CodedSymbol> used = UsedSymbols(count);
    MinimumRedundancyLengths(used);
    const std::array<int, 32> perLength = LimitedLengthCounts(used, maxBits);
    // The rarest symbols take the longest codes.
    std::array<uint8_t, N> lengths{};
    std::size_t next = 0;
    for (int length = maxBits; length > 0; --length)
        for (int k = 0; k < perLength[std::size_t(length)]; ++k)
            lengths[used[next++].Index] = uint8_t(length);
    return lengths;
}

template <std::size_t N> std::array<Code, N> CanonicalCodes(const std::array<uint8_t, N>& lengths) {
    std::array<uint16_t, MaxCodeBits + 1> perLength{}, next{};
    for (uint8_t length : lengths)
        ++perLength[length];
    perLength[0] = 0;
    for (std::size_t length = 1; length < next.size(); ++length)
        next[length] = uint16_t((next[length - 1] + perLength[length - 1]) << 1);
    std::array<Code, N> codes{};
    for (std::size_t s = 0; s < N; ++s) {
        const int length = lengths[s];
        if (length == 0) continue;
        const uint16_t value = next[std::size_t(length)]++;
        uint16_t reversed = 0;
        for (int bit = 0; bit < length; ++bit)
            reversed = uint16_t(reversed << 1 | ((value >> bit) & 1));
        codes[s] = {reversed, uint8_t(length)};
    }
    return codes;
}

// Bits in deflate's order, a value's lowest bit first, into room made beforehand: a byte at
// a time through the vector would cost more than the coding.
class BitSink {
public:
    explicit BitSink(uint8_t* to) : to_(to) {}

    // count is at most 32.
    void Put(uint32_t bits, int count) {
        pending_ |= uint64_t(bits) << filled_;
        filled_ += count;
        if (filled_ < 32) return;
        for (int byte = 0; byte < 4; ++byte, pending_ >>= 8)
            *to_++ = uint8_t(pending_);
        filled_ -= 32;
    }
    void Put(const Code& code) { Put(code.Bits, code.Length); }

    // Ends the bits so far on a whole byte; returns where the next byte goes.
    uint8_t* AlignToByte() {
        for (; filled_ > 0; filled_ -= 8, pending_ >>= 8)
            *to_++ = uint8_t(pending_);
        filled_ = 0;
        return to_;
    }

    // Bytes written past an aligned end.
    void Skip(std::size_t bytes) { to_ += bytes; }

private:
    uint8_t* to_;
    uint64_t pending_ = 0;
    int filled_ = 0;
};

// A block's bytes as literals and runs, and how often each literal or length symbol occurs.
struct BlockTokens {
    std::vector<uint16_t> Room = std::vector<uint16_t>(BlockBytes);
    std::span<const uint16_t> Tokens;
    std::array<uint32_t, LiteralLengthSymbols> Counts{};
};

int RunSymbol(int length) {
    return EndOfBlock + 1 + LengthIndexes[std::size_t(length)];
}

void Tokenize(std::span<const uint8_t> data, std::size_t begin, std::size_t end,
              BlockTokens& block) {
    block.Counts.fill(0);
    uint16_t* token = block.Room.data();
    for (std::size_t i = begin; i < end;) {
        const uint8_t byte = data[i];
        if (i > 0 && byte == data[i - 1]) {
            const std::size_t most = std::min(end - i, std::size_t(LongestRun));
            std::size_t run = 1;
            while (run < most && data[i + run] == byte)
                ++run;
            if (run >= std::size_t(ShortestRun)) {
                *token++ = uint16_t(RunMark | run);
                ++block.Counts[std::size_t(RunSymbol(int(run)))];
                i += run;
                continue;
            }
        }
        *token++ = byte;
        ++block.Counts[byte];
        ++i;
    }
    ++block.Counts[EndOfBlock];
    block.Tokens = {block.Room.data(), token};
}

// A code-length symbol with its extra bits' value above bit 5.
constexpr int ExtraShift = 5;
constexpr std::array<uint8_t, CodeLengthSymbols> CodeLengthExtraBits = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};

// A block header's code lengths, runs of them shortened by symbols 16, 17 and 18.
struct LengthTokens {
    std::vector<uint16_t> Tokens;
    std::array<uint32_t, CodeLengthSymbols> Counts{};

    void Add(int symbol, int extra = 0) {
        Tokens.push_back(uint16_t(symbol | extra << ExtraShift));
        ++Counts[std::size_t(symbol)];
    }

    void AddRun(uint8_t value, std::size_t run) {
        if (value == 0) {
            for (std::size_t part; run >= 11; run -= part)
                Add(18, int((part = std::min<std::size_t>(run, 138)) - 11));
            if (run >= 3) Add(17, int(std::exchange(run, 0) - 3));
        } else {
            Add(value);
            --run;
            for (std::size_t part; run >= 3; run -= part)
                Add(16, int((part = std::min<std::size_t>(run, 6)) - 3));
        }
        for (; run > 0; --run)
            Add(value);
    }
};

// Everything a dynamic block's header says, and its size in bits with the block's data.
class DynamicBlock {
public:
    explicit DynamicBlock(const BlockTokens& block) : block_(block) {
        literalLengths_ = CodeLengths(block.Counts, MaxCodeBits);
        literalCount_ = LiteralLengthSymbols;
        while (literalLengths_[std::size_t(literalCount_) - 1] == 0)
            --literalCount_;
        std::vector<uint8_t> lengths(literalLengths_.begin(),
                                     literalLengths_.begin() + literalCount_);
        // Two distance codes of one bit each; only the first, distance 1, is used. A single
        // code would be an incomplete one, which not every reader takes.
        lengths.insert(lengths.end(), {1, 1});
        for (std::size_t i = 0, run = 0; i < lengths.size(); i += run) {
            for (run = 1; i + run < lengths.size() && lengths[i + run] == lengths[i];)
                ++run;
            header_.AddRun(lengths[i], run);
        }
        headerLengths_ = CodeLengths(header_.Counts, MaxCodeLengthBits);
        headerCount_ = CodeLengthSymbols;
        while (headerCount_ > 4 &&
               headerLengths_[CodeLengthOrder[std::size_t(headerCount_) - 1]] == 0)
            --headerCount_;
        literalCodes_ = CanonicalCodes(literalLengths_);
        headerCodes_ = CanonicalCodes(headerLengths_);
    }

    uint64_t Bits() const {
        uint64_t bits = 3 + 5 + 5 + 4 + 3 * uint64_t(headerCount_);
        for (std::size_t s = 0; s < CodeLengthSymbols; ++s)
            bits += uint64_t(header_.Counts[s]) * (headerLengths_[s] + CodeLengthExtraBits[s]);
        for (std::size_t s = 0; s < LiteralLengthSymbols; ++s) {
            const uint64_t count = block_.Counts[s];
            bits += count * literalLengths_[s];
            // A run's length has extra bits and its distance one bit.
            if (s > std::size_t(EndOfBlock))
                bits += count * (LengthExtraBits[s - EndOfBlock - 1] + 1u);
        }
        return bits;
    }

    void Write(BitSink& sink, bool last) const {
        sink.Put(last ? 1 : 0, 1);
        sink.Put(2, 2);
        sink.Put(uint32_t(literalCount_ - 257), 5);
        sink.Put(1, 5);
        sink.Put(uint32_t(headerCount_ - 4), 4);
        for (int i = 0; i < headerCount_; ++i)
            sink.Put(headerLengths_[CodeLengthOrder[std::size_t(i)]], 3);
        for (const uint16_t token : header_.Tokens) {
            const std::size_t symbol = token & ((1 << ExtraShift) - 1);
            sink.Put(headerCodes_[symbol]);
            sink.Put(uint32_t(token >> ExtraShift), CodeLengthExtraBits[symbol]);
        }
        WriteTokens(sink);
    }

private:
    void WriteTokens(BitSink& sink) const {
        for (const uint16_t token : block_.Tokens) {
            if (!(token & RunMark)) {
                sink.Put(literalCodes_[token]);
                continue;
            }
            const int run = token & ~RunMark;
            const std::size_t index = LengthIndexes[std::size_t(run)];
            const Code& code = literalCodes_[EndOfBlock + 1 + index];
            // The length's code, its extra bits and distance code 0, all in one go.
            sink.Put(code.Bits | uint32_t(run - LengthBase[index]) << code.Length,
                     code.Length + LengthExtraBits[index] + 1);
        }
        sink.Put(literalCodes_[EndOfBlock]);
    }

    const BlockTokens& block_;
    std::array<uint8_t, LiteralLengthSymbols> literalLengths_{};
    std::array<Code, LiteralLengthSymbols> literalCodes_{};
    int literalCount_ = 0;
    LengthTokens header_;
    std::array<uint8_t, CodeLengthSymbols> headerLengths_{};
    std::array<Code, CodeLengthSymbols> headerCodes_{};
    int headerCount_ = 0;
};

void WriteStoredBlock(BitSink& sink, std::span<const uint8_t> bytes, bool last) {
    sink.Put(last ? 1 : 0, 1);
    sink.Put(0, 2);
    uint8_t* to = sink.AlignToByte();
    const auto size = uint16_t(bytes.size());
    for (const uint16_t field : {size, uint16_t(~size)}) {
        *to++ = uint8_t(field);
        *to++ = uint8_t(field >> 8);
    }
    if (!bytes.empty()) std::memcpy(to, bytes.data(), bytes.size());
    sink.Skip(4 + bytes.size());
}

} // namespace

std::vector<uint8_t> RunDeflate(std::span<const uint8_t> data) {
    // Every block is at most as long as stored, which costs five bytes and one of alignment;
    // then the check value, and room for the last whole word of bits.
    const std::size_t blocks = data.size() / BlockBytes + 1;
    std::vector<uint8_t> out(2 + data.size() + 6 * blocks + 4 + 8);
    // Deflate with a 32 KiB window, no dictionary; the check bits make the pair a multiple of 31.
    out[0] = 0x78;
    out[1] = 0x01;
    BitSink sink(out.data() + 2);
    BlockTokens block;
    std::size_t begin = 0;
    do {
        const std::size_t end = std::min(data.size(), begin + BlockBytes);
        const bool last = end == data.size();
        Tokenize(data, begin, end, block);
        const DynamicBlock coded(block);
        // A stored block costs its header, at most seven bits of alignment and four bytes.
        if (coded.Bits() < 3 + 7 + 32 + 8 * uint64_t(end - begin))
            coded.Write(sink, last);
        else
            WriteStoredBlock(sink, data.subspan(begin, end - begin), last);
        begin = end;
    } while (begin < data.size());
    uint8_t* to = sink.AlignToByte();
    const uint32_t check = uint32_t(adler32_z(1, data.data(), data.size()));
    for (const int shift : {24, 16, 8, 0})
        *to++ = uint8_t(check >> shift);
    out.resize(std::size_t(to - out.data()));
    return out;
}
