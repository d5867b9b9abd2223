#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Files this program reads from outside are small; anything larger is refused rather
// than read into memory.
constexpr std::size_t MaxInputFileSize = std::size_t(256) << 20;

// The whole file, or nothing when it cannot be opened, is not a regular file or is
// larger than maxSize.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName,
                                                  std::size_t maxSize = MaxInputFileSize);

// Writes a temporary file beside the target, flushes it and renames it over the target,
// so an interrupted write never leaves half a file. Throws std::runtime_error naming the
// file when it cannot be written.
void WriteFileAtomic(const std::string& fileName, std::span<const uint8_t> bytes);
