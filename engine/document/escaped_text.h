#pragma once

#include <string>
#include <string_view>

// Outside text between two quote characters, as it may appear in a message or a report:
// TAB, CR and LF become "\t", "\r" and "\n", other control bytes and bytes above 127
// "\xNN", and the quote character and "\" take a "\" before them. So an escape sequence
// cannot drive a terminal, a NUL cannot cut the message short, and the quotes show where
// the text ends. Texts longer than maxLength bytes are cut there and end in "...".
std::string QuotedText(std::string_view text, char quote,
                       size_t maxLength = std::string_view::npos);
