#pragma once

#include <cstdint>
#include <span>
#include <vector>

// data as a zlib stream (RFC 1950) whose deflate blocks code literal bytes and runs of the
// byte before them with Huffman codes made for each block. No search for repeated strings:
// on a filtered full-colour picture that costs a fifth of zlib's fastest level for a third
// more bytes. A block that would grow is stored as it is, so the stream is never more than
// a few bytes a block longer than data.
std::vector<uint8_t> RunDeflate(std::span<const uint8_t> data);
