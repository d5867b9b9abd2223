// The decoder against a plain pixel-by-pixel reading of the same codes, on generated
// sprites and on damaged copies of them: every map and mask must match bit for bit.
#include "graphics/dc6_decoder.h"

#include "dc6_test_file.h"
#include "map_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>

namespace {

struct Decoded {
    ByteMap Map;
    BitsMap Mask;
};

// One frame read the simplest way: every opaque pixel set on its own.
Decoded ReferenceDecode(std::span<const uint8_t> file, uint32_t pointer, int width, int height,
                        uint32_t length) {
    Decoded out;
    out.Map.SetSize(width, height, 0);
    out.Mask.SetSize(width, height);
    const uint64_t start = uint64_t(pointer) + 32;
    const uint64_t coded =
        start < file.size() ? std::min<uint64_t>(length, file.size() - start) : 0;
    uint64_t i = start;
    const uint64_t end = start + coded;
    int x = 0, y = height - 1;
    while (i < end) {
        const uint8_t c = file[i++];
        if (c == 0x80) {
            --y;
            x = 0;
        } else if (c > 0x80) {
            x = std::min(x + (c - 0x80), width);
        } else {
            // A literal run is read whole past the declared length, but not past the file.
            const int run = int(std::min<uint64_t>(c, file.size() - i));
            for (int k = 0; k < run; ++k)
                if (y >= 0 && x + k < width) {
                    out.Map.SetValue(x + k, y, file[i + uint64_t(k)]);
                    out.Mask.SetValue(x + k, y, true);
                }
            x = std::min(x + run, width);
            i += uint64_t(run);
        }
        if (y < 0) break;
    }
    return out;
}

// Frames of long opaque stretches or of runs of one to three pixels, with gaps.
ByteMap RandomFrame(std::mt19937& random, bool shortRuns) {
    std::uniform_int_distribution<int> size(1, 300), lines(1, 40), index(0, 255);
    ByteMap map(size(random), lines(random));
    std::uniform_int_distribution<int> run(1, shortRuns ? 3 : 200);
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width();) {
            const bool opaque = random() % 3 != 0;
            for (int n = run(random); n > 0 && x < map.Width(); --n, ++x)
                map.SetValue(x, y, opaque ? uint8_t(std::max(index(random), 1)) : 0);
        }
    return map;
}

std::vector<uint8_t> RandomSprite(std::mt19937& random) {
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1 + int(random() % 2));
    const int frames = 1 + int(random() % 3);
    for (int f = 0; f < frames; ++f)
        sprite.InsertFrames(RandomFrame(random, random() % 2 == 0), f, 1);
    return sprite.SaveToStream(random() % 2 == 0);
}

// Damage of the kinds real broken files show: flipped bytes, a cut end, a wrong length.
std::vector<uint8_t> Damaged(std::vector<uint8_t> bytes, std::mt19937& random) {
    switch (random() % 4) {
    case 0:
        for (int n = 1 + int(random() % 8); n > 0; --n)
            bytes[random() % bytes.size()] = uint8_t(random());
        break;
    case 1:
        bytes.resize(random() % bytes.size());
        break;
    case 2: {
        const uint32_t frame0 = bytes[24] | bytes[25] << 8 | bytes[26] << 16 | bytes[27] << 24;
        if (frame0 + 32 <= bytes.size()) PokeLE(bytes, frame0 + 28, uint32_t(random()));
        break;
    }
    default:
        for (std::size_t i = 24; i < bytes.size(); ++i)
            if (random() % 16 == 0) bytes[i] = uint8_t(random());
    }
    return bytes;
}

void ExpectSameAsReference(const std::vector<uint8_t>& bytes) {
    Dc6Decoder d;
    d.LoadFromStream(std::span<const uint8_t>(bytes));
    const int frames = int(d.FramesPerDirection());
    for (int dir = 0; dir < int(d.Directions()); ++dir)
        for (int f = 0; f < frames; ++f) {
            const Decoded expected =
                ReferenceDecode(bytes, d.FramePointer(dir * frames + f), int(d.FrameWidth(dir, f)),
                                int(d.FrameHeight(dir, f)), d.FrameLength(dir, f));
            ASSERT_EQ(d.FrameMap(dir, f).Width(), expected.Map.Width());
            ASSERT_EQ(d.FrameMap(dir, f).Height(), expected.Map.Height());
            ASSERT_EQ(Bytes(d.FrameMap(dir, f).Bits()), Bytes(expected.Map.Bits()))
                << dir << "," << f;
            ASSERT_EQ(Bytes(d.FrameMask(dir, f).Bits()), Bytes(expected.Mask.Bits()))
                << dir << "," << f;
        }
}

} // namespace

TEST(DC6DecodeReference, GeneratedSpritesDecodeAsThePlainReading) {
    std::mt19937 random(17);
    for (int i = 0; i < 150; ++i) {
        SCOPED_TRACE(i);
        ExpectSameAsReference(RandomSprite(random));
    }
}

TEST(DC6DecodeReference, DamagedSpritesDecodeAsThePlainReading) {
    std::mt19937 random(4242);
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        ExpectSameAsReference(Damaged(RandomSprite(random), random));
    }
}

TEST(DC6DecodeReference, HandMadeEdgesDecodeAsThePlainReading) {
    const std::vector<uint8_t> cases[] = {
        {0x04, 1, 2, 3, 4, 0x80, 0x81, 0x01, 5, 0x80},       // run wider than the line
        {0xFF, 0xFF, 0x03, 7, 8, 9, 0x80},                   // gap beyond the line end
        {0x80, 0x80, 0x80, 0x02, 1, 1},                      // more lines than the frame
        {0x05, 1, 2},                                        // run cut by the file end
        {0x00, 0x00, 0x01, 3, 0x80, 0x7F},                   // empty runs, cut long run
        {0x82, 0x02, 9, 9, 0x82, 0x02, 8, 8, 0x80, 0x08, 1}, // runs crossing mask bytes
    };
    for (const auto& coded : cases)
        for (uint32_t width : {1u, 3u, 7u, 9u, 17u})
            for (uint32_t height : {0u, 1u, 2u}) {
                RawDC6 file;
                file.Frames = {RawDC6Frame{width, height, 0, 0, coded}};
                SCOPED_TRACE(testing::Message() << width << "x" << height << " " << coded.size());
                auto bytes = BuildDC6(file);
                ExpectSameAsReference(bytes);
                bytes.resize(bytes.size() - 3); // no terminator: runs reach the file end
                ExpectSameAsReference(bytes);
            }
}

namespace {

enum class LineShape { FillsTheLine, ReachesPastTheLine, NeverEnds };

// Lines of literal and transparent runs alternating, of every length the decoder treats
// apart (empty, within one block, longer), that end exactly at the line's end, run past
// it before the end of line, or carry on without any end of line.
std::vector<uint8_t> BoundaryCodes(std::mt19937& random, int width, int lines, LineShape shape) {
    std::uniform_int_distribution<int> shortRun(0, 40), longRun(1, 127), value(0, 255);
    std::vector<uint8_t> out;
    for (int line = 0; line < lines; ++line) {
        const int target =
            shape == LineShape::FillsTheLine ? width : width + 1 + int(random() % 200);
        bool literal = random() % 2 == 0;
        for (int x = 0; x < target; literal = !literal) {
            int n = std::min(random() % 3 == 0 ? longRun(random) : shortRun(random), target - x);
            if (literal) {
                out.push_back(uint8_t(n));
                for (int k = 0; k < n; ++k)
                    out.push_back(uint8_t(value(random)));
            } else {
                n = std::max(n, 1);
                out.push_back(uint8_t(0x80 + n));
            }
            x += n;
        }
        if (shape != LineShape::NeverEnds) out.push_back(0x80);
    }
    return out;
}

} // namespace

TEST(DC6DecodeReference, RunsAtLineBlockAndFileEndsDecodeAsThePlainReading) {
    std::mt19937 random(31);
    for (uint32_t width :
         {1u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 100u, 127u, 128u, 129u, 255u, 256u})
        for (LineShape shape :
             {LineShape::FillsTheLine, LineShape::ReachesPastTheLine, LineShape::NeverEnds})
            for (uint32_t height : {1u, 2u, 5u}) {
                RawDC6 file;
                const auto coded = BoundaryCodes(random, int(width), int(height) + 1, shape);
                file.Frames = {RawDC6Frame{width, height, 0, 0, coded}};
                SCOPED_TRACE(testing::Message() << width << "x" << height << " shape " << int(shape)
                                                << " " << coded.size());
                const auto whole = BuildDC6(file);
                ExpectSameAsReference(whole);
                // Cut inside the last runs: literal runs reach the file's end.
                for (std::size_t cut : {3u, 4u, 20u, 36u, 140u})
                    if (cut < coded.size())
                        ExpectSameAsReference({whole.begin(), whole.end() - std::ptrdiff_t(cut)});
                // A declared length shorter than the codes: the last run read is read whole.
                file.Frames[0].Length = uint32_t(coded.size() / 2);
                ExpectSameAsReference(BuildDC6(file));
            }
}
