#pragma once

#include <algorithm>
#include <string_view>

// ASCII letters only, whatever the locale: the names in settings, compiled-in files and
// folders compare so, and a comparison costs no library call per letter.
inline char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}
