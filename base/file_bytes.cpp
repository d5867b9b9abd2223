#include "base/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "base/os_file.h"
#include "base/write_steps.h"
#include "base/write_temporary.h"

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName,
                                                  std::size_t maxSize) {
    return ReadFileOrReason(fileName, maxSize).Bytes;
}

namespace {

FileReadResult SystemReason() {
    return {std::nullopt, std::strerror(errno)};
}

// Reads fd to its end: a file may hold more than its size says (system files report 0), and
// a read that fails part-way is an error, never a shorter file.
FileReadResult ReadToEnd(int fd, std::size_t sizeHint, std::size_t maxSize) {
    std::vector<uint8_t> bytes(std::min(sizeHint, maxSize) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxSize)
                return {std::nullopt, "it is larger than " + std::to_string(maxSize) + " bytes"};
            bytes.resize(std::min(maxSize + 1, done * 2));
        }
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return SystemReason();
        if (got == 0) break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return {std::move(bytes), {}};
}

} // namespace

FileReadResult ReadFileOrReason(const std::string& fileName, std::size_t maxSize) {
    // Judged before opening: opening a pipe would wait for a writer.
    struct stat before {};
    if (::stat(fileName.c_str(), &before) != 0) return SystemReason();
    if (S_ISDIR(before.st_mode)) return {std::nullopt, "it is a folder"};
    if (!S_ISREG(before.st_mode)) return {std::nullopt, "it is not a regular file"};
    int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return SystemReason();
    struct FdCloser {
        int Fd;
        ~FdCloser() { ::close(Fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return SystemReason();
    if (S_ISDIR(info.st_mode)) return {std::nullopt, "it is a folder"};
    if (!S_ISREG(info.st_mode)) return {std::nullopt, "it is not a regular file"};
    if (std::size_t(info.st_size) > maxSize)
        return {std::nullopt, "it is larger than " + std::to_string(maxSize) + " bytes"};
    return ReadToEnd(fd, std::size_t(info.st_size), maxSize);
}

namespace {

namespace fs = std::filesystem;

// The file a write must replace: the target of a symbolic link, so the link survives. A link
// that leads nowhere (dangling, or looping) is refused rather than replaced by a file.
fs::path WriteTarget(const std::string& fileName) {
    fs::path path(fileName);
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    fs::path target = fs::canonical(path, error);
    if (error)
        throw FileWriteError(fileName,
                             "the symbolic link leads to no file (" + error.message() + ")");
    return target;
}

} // namespace

void WriteFileAtomic(const std::string& fileName, std::span<const uint8_t> bytes) {
    const fs::path target = WriteTarget(fileName);
    if (auto refusal = ReplaceRefusal(target)) throw FileWriteError(fileName, *refusal);
    const fs::path folder = target.parent_path();
    RemoveLeftoverTemporaries(folder);
    WriteTemporary temporary(target, fileName);
    if (auto failure = FillTemporary(temporary, target, bytes))
        throw FileWriteError(fileName, *failure);
    std::error_code error;
    fs::rename(temporary.Name(), target, error);
    if (error) throw FileWriteError(fileName, error.message());
    temporary.Keep();
    SyncFolderToDisk(folder);
}
