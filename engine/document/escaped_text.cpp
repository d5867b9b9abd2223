/*
 * Builds the quoted, escaped form of a text one byte at a time.
 */
#include "engine/document/escaped_text.h"

namespace {

void AppendEscaped(std::string& out, unsigned char byte, char quote) {
    constexpr char Hex[] = "0123456789ABCDEF";
    switch (byte) {
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\n':
        out += "\\n";
        return;
    default:
        break;
    }
    // Only bytes 0x20..0x7E pass through unchanged. For example, byte 0xE9 becomes "\xE9", from
    // its high nibble and then its low nibble.
    if (byte == '\\' || byte == static_cast<unsigned char>(quote)) {
        out += '\\';
        out += char(byte);
    } else if (byte < 0x20 || byte >= 0x7F) {
        out += "\\x";
        out += Hex[byte >> 4];
        out += Hex[byte & 15];
    } else {
        out += char(byte);
    }
}

} // namespace

std::string QuotedText(std::string_view text, char quote, size_t maxLength) {
    std::string out(1, quote);
    for (size_t i = 0; i < text.size() && i < maxLength; ++i)
        AppendEscaped(out, static_cast<unsigned char>(text[i]), quote);
    // The limit counts input bytes, not output characters, so escapes can make the result longer
    // than maxLength.
    if (text.size() > maxLength) out += "...";
    return out + quote;
}
