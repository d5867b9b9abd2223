#pragma once

#include <string>
#include <string_view>

// Outside text as it may appear in a message: control bytes and bytes above 127 become
// "\xNN" (TAB, CR and LF as "\t", "\r", "\n"), so an escape sequence cannot drive a
// terminal and a NUL cannot cut the message short. Texts longer than maxLength bytes are
// cut there and end in "...".
std::string EscapedText(std::string_view text, size_t maxLength = 40);
