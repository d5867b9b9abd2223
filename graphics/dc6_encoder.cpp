/*
 * Writes a sprite back out as DC6 bytes. SaveToStream writes the main header, a pointer table and
 * the comment block. For each frame in direction order, it then writes the frame header and the
 * runs that EncodeFrame builds with LineCoder, noting where each frame starts. A last pass writes
 * those positions into the pointer table and into each frame's NextBlock. Saving also changes the
 * sprite: its pointers, lengths, NextBlock values and comment afterwards hold what was written.
 */
#include "graphics/dc6_decoder.h"

#include "base/file_bytes.h"

#include <algorithm>
#include <cstring>

namespace {

// The bytes are written least significant first, the order Reader reads.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

void PokeU32(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + std::size_t(i)] = uint8_t(v >> (8 * i));
}

// This field order puts NextBlock at byte 24 of the frame header, where SaveToStream patches it.
void PutFrameHeader(std::vector<uint8_t>& out, const Dc6FrameHeader& h) {
    for (uint32_t v : {h.Flip, h.Width, h.Height, uint32_t(h.OffsetX), uint32_t(h.OffsetY),
                       h.Reserved, h.NextBlock, h.Length})
        PutU32(out, v);
}

// Codes one line: transparent runs of at most 127, literal runs of at most 127 bytes.
class LineCoder {
public:
    LineCoder(std::vector<uint8_t>& out, uint32_t height) : out_(out), height_(height) {}

    void Transparent() {
        FlushLiteral();
        // Code 0x80 + n skips n pixels. When 128 are pending, a full run of 127 (0xFF) is written
        // and one pixel stays pending.
        if (++pending_ == 128) {
            out_.push_back(0xFF);
            pending_ = 1;
        }
    }

    void Opaque(uint8_t value) {
        if (pending_ > 0) {
            // A pending transparent run is written here only because an opaque pixel follows it; a
            // run that ends the line goes through EndLine's rule instead.
            out_.push_back(uint8_t(0x80 + pending_));
            pending_ = 0;
        }
        literal_[literalCount_++] = value;
        // The 128th byte is carried into a new run, so a literal code never exceeds 0x7F and
        // cannot read as a transparent code.
        if (literalCount_ == 128) {
            out_.push_back(0x7F);
            out_.insert(out_.end(), literal_, literal_ + 127);
            literal_[0] = literal_[127];
            literalCount_ = 1;
        }
    }

    // A trailing transparent run is written only when its code is below the frame's
    // height; either way the end-of-line code leaves the rest of the line transparent.
    void EndLine() {
        if (pending_ > 0 && uint32_t(0x80 + pending_) < height_)
            out_.push_back(uint8_t(0x80 + pending_));
        pending_ = 0;
        FlushLiteral();
        out_.push_back(0x80);
    }

private:
    void FlushLiteral() {
        if (literalCount_ == 0) return;
        // Literal codes run from 1 to 0x7F, which leaves 0x80 alone as the end-of-line code.
        out_.push_back(uint8_t(literalCount_));
        out_.insert(out_.end(), literal_, literal_ + literalCount_);
        literalCount_ = 0;
    }

    std::vector<uint8_t>& out_;
    uint32_t height_;
    int pending_ = 0;
    uint8_t literal_[128];
    int literalCount_ = 0;
};

} // namespace

std::vector<uint8_t> Dc6Decoder::EncodeFrame(int dir, int frame, bool useMasks) const {
    std::vector<uint8_t> out;
    if (FrameOutOfRange(dir, frame)) return out;
    const ByteMap& map = FrameAt(dir, frame).Map;
    const BitsMap& mask = FrameAt(dir, frame).Mask;
    out.reserve(std::size_t(map.Width()) * std::size_t(map.Height()) * 9 / 8 + 8);
    LineCoder coder(out, uint32_t(map.Height()));
    // Lines are coded from the bottom row up.
    for (int y = map.Height() - 1; y >= 0; --y) {
        const uint8_t* row = map.Row(y);
        for (int x = 0; x < map.Width(); ++x) {
            bool opaque = useMasks ? mask.Value(x, y) : row[x] != 0;
            if (opaque)
                coder.Opaque(row[x]);
            else
                coder.Transparent();
        }
        coder.EndLine();
    }
    // The terminator is the three low bytes of Termination.
    for (int i = 0; i < 3; ++i)
        out.push_back(uint8_t(header_.Termination >> (8 * i)));
    return out;
}

std::array<uint8_t, DC6_CommentSize> Dc6Decoder::StoreComment() {
    // The encoded text is cut so that it fits after the length byte.
    std::string stored = EncodeText64(ScrambleText(comment_)).substr(0, DC6_CommentSize - 1);
    commentBuffer_[0] = uint8_t(stored.size());
    std::memcpy(&commentBuffer_[1], stored.data(), stored.size());
    // comment_ becomes what the stored block decodes to, so after a save Comment() shows what a
    // reload would read.
    comment_ = UnscrambleText(DecodeText64(stored));
    return commentBuffer_;
}

std::vector<uint8_t> Dc6Decoder::SaveToStream(bool useMasks) {
    std::vector<uint8_t> out;
    for (uint32_t v : {header_.Version, header_.Flags, header_.Encoding, header_.Termination,
                       header_.Directions, header_.FramesPerDirection})
        PutU32(out, v);
    std::size_t n = std::size_t(header_.Directions) * header_.FramesPerDirection;
    // These values are placeholders until the final pass writes the real positions.
    header_.Pointers.assign(n, header_.Encoding);
    for (uint32_t pointer : header_.Pointers)
        PutU32(out, pointer);
    auto comment = StoreComment();
    out.insert(out.end(), comment.begin(), comment.end());
    for (uint32_t d = 0; d < header_.Directions; ++d) {
        for (uint32_t f = 0; f < header_.FramesPerDirection; ++f) {
            // The position is taken before the frame header is written, so the pointer marks the
            // header's start.
            header_.Pointers[d * header_.FramesPerDirection + f] = uint32_t(out.size());
            auto coded = EncodeFrame(int(d), int(f), useMasks);
            Dc6FrameHeader& h = FrameAt(int(d), int(f)).Header;
            // Length counts only the runs, not the three terminator bytes.
            h.Length = uint32_t(coded.size() - 3);
            PutFrameHeader(out, h);
            out.insert(out.end(), coded.begin(), coded.end());
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        PokeU32(out, DC6_HeaderSize + 4 * k, header_.Pointers[k]);
        // The last frame's NextBlock is the file size, the value ReadFrameHeader expects.
        uint32_t next = k + 1 < n ? header_.Pointers[k + 1] : uint32_t(out.size());
        PokeU32(out, header_.Pointers[k] + 24, next);
        // The in-memory header is kept equal to the bytes just written.
        frames_[k].Header.NextBlock = next;
    }
    return out;
}

void Dc6Decoder::SaveToFile(const std::string& fileName, bool useMasks) {
    WriteFileAtomic(fileName, SaveToStream(useMasks));
}
