/*
 * Converts the sprite comment to the text kept in the file's comment block and back. ScrambleText
 * XORs each byte with the high byte of a running 16-bit key, and EncodeText64 packs the result
 * into Alphabet characters. Reading runs DecodeText64 and then UnscrambleText, which undo those
 * steps only when applied in that order.
 */
#include "graphics/dc6_decoder.h"

#include <string_view>

namespace {

// The comment scrambler's constants. Any fixed values work as long as reading and
// writing agree; these are this program's own.
constexpr uint16_t InitialKey = 0x4F72;
constexpr uint16_t Multiplier = 0x6B1D;
constexpr uint16_t Addend = 0x2A57;

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The next key is built from the scrambled byte, so scrambling and unscrambling walk the same key
// sequence over the same stored bytes.
uint16_t NextKey(uint8_t stored, uint16_t key) {
    return uint16_t((uint32_t(stored) + key) * Multiplier + Addend);
}

uint32_t AlphabetPosition(char c) {
    auto at = Alphabet.find(c);
    // A character outside the alphabet reads as position 0 instead of stopping the decoding.
    return at == std::string_view::npos ? 0 : uint32_t(at);
}

} // namespace

std::string Dc6Decoder::ScrambleText(const std::string& text) {
    std::string out = text;
    uint16_t key = InitialKey;
    for (char& c : out) {
        c = char(uint8_t(c) ^ uint8_t(key >> 8));
        // The key advances on the byte just written, which is the stored byte UnscrambleText will
        // see.
        key = NextKey(uint8_t(c), key);
    }
    return out;
}

std::string Dc6Decoder::UnscrambleText(const std::string& text) {
    std::string out = text;
    uint16_t key = InitialKey;
    for (char& c : out) {
        uint8_t stored = uint8_t(c);
        c = char(stored ^ uint8_t(key >> 8));
        key = NextKey(stored, key);
    }
    return out;
}

std::string Dc6Decoder::EncodeText64(const std::string& bytes) {
    std::string out;
    // Bytes go in groups of three with the lowest bits first, and a group of n bytes gives n+1
    // characters, so 4 bytes give 4 + 2 = 6 characters.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t group = std::min<std::size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        for (std::size_t j = 0; j < group; ++j)
            v |= uint32_t(uint8_t(bytes[i + j])) << (8 * j);
        for (std::size_t j = 0; j <= group; ++j)
            out += Alphabet[(v >> (6 * j)) & 63];
    }
    return out;
}

std::string Dc6Decoder::DecodeText64(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::size_t group = std::min<std::size_t>(4, text.size() - i);
        uint32_t v = 0;
        for (std::size_t j = 0; j < group; ++j)
            v |= AlphabetPosition(text[i + j]) << (6 * j);
        // A group of g characters yields g-1 bytes, matching the n+1 above, so a lone trailing
        // character yields nothing.
        for (std::size_t j = 0; j + 1 < group; ++j)
            out += char((v >> (8 * j)) & 0xFF);
    }
    return out;
}
