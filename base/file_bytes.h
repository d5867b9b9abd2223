#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Files this program reads from outside are small; anything larger is refused rather
// than read into memory.
constexpr std::size_t MaxInputFileSize = std::size_t(256) << 20;

// The whole file, or nothing when it cannot be opened, is not a regular file or is
// larger than maxSize.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName,
                                                  std::size_t maxSize = MaxInputFileSize);

// The whole file, read to its end whatever size it shows, or the reason it cannot be read:
// the system's (missing, permission, an input/output error part-way), "it is a folder", "it
// is not a regular file" or "it is larger than N bytes".
struct FileReadResult {
    std::optional<std::vector<uint8_t>> Bytes;
    std::string Reason;
};
FileReadResult ReadFileOrReason(const std::string& fileName,
                                std::size_t maxSize = MaxInputFileSize);

// A failed write: what() names the file, Reason is the system's reason alone.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const std::string& fileName, const std::string& reason)
        : std::runtime_error("Cannot create file " + fileName + ": " + reason), Reason(reason) {}
    std::string Reason;
};

// Writes a temporary file beside the target, puts it on the disk and renames it over the
// target, so an interrupted write never leaves half a file. The new file keeps the old one's
// permissions, owner and group; a symbolic link is written through. Refused, leaving
// everything as it was: a write-protected target (no write permission bit counts even for
// the superuser), one that is no regular file, a link that leads nowhere. A temporary left
// by a write that was killed midway is removed by the next write into its folder. Throws
// FileWriteError naming the file and the reason.
void WriteFileAtomic(const std::string& fileName, std::span<const uint8_t> bytes);
