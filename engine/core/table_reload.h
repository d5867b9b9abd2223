#pragma once

#include <cstdint>
#include <span>
#include <string>

class EditorCore;

// Reads bytes, a version of the document's file another program saved, into the document
// as one undo step ("Reload from disk"), so the user can take it back; the version read is
// the saved state. Returns the reason when the bytes are no table, the document untouched.
std::string ReloadTableFromDisk(EditorCore& engine, std::span<const uint8_t> bytes);
