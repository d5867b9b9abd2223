#pragma once

#include <string>

// text as a JSON string literal. Control bytes are always escaped as \u00XX; with
// escapeHighBytes, bytes from 0x7F up too (read as Latin-1), so 8-bit text stays valid JSON.
std::string JsonString(const std::string& text, bool escapeHighBytes = false);
