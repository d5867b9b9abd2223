#include "graphics/file_bytes.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "graphics/os_file.h"

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName,
                                                  std::size_t maxSize) {
    return ReadFileOrReason(fileName, maxSize).Bytes;
}

FileReadResult ReadFileOrReason(const std::string& fileName, std::size_t maxSize) {
    auto systemReason = [] { return FileReadResult{std::nullopt, std::strerror(errno)}; };
    // Judged before opening: opening a pipe would wait for a writer.
    struct stat before {};
    if (::stat(fileName.c_str(), &before) != 0) return systemReason();
    if (S_ISDIR(before.st_mode)) return {std::nullopt, "it is a folder"};
    if (!S_ISREG(before.st_mode)) return {std::nullopt, "it is not a regular file"};
    int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return systemReason();
    struct FdCloser {
        int Fd;
        ~FdCloser() { ::close(Fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return systemReason();
    if (S_ISDIR(info.st_mode)) return {std::nullopt, "it is a folder"};
    if (!S_ISREG(info.st_mode)) return {std::nullopt, "it is not a regular file"};
    if (std::size_t(info.st_size) > maxSize)
        return {std::nullopt, "it is larger than " + std::to_string(maxSize) + " bytes"};
    std::vector<uint8_t> bytes(std::size_t(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return systemReason();
        if (got == 0) break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return {std::move(bytes), {}};
}

namespace {

// The file a write must replace: the target of a symbolic link, so the link survives.
std::filesystem::path WriteTarget(const std::string& fileName) {
    std::error_code error;
    std::filesystem::path path(fileName);
    if (std::filesystem::is_symlink(path, error)) {
        auto target = std::filesystem::weakly_canonical(path, error);
        if (!error) return target;
    }
    return path;
}

// Creates a temporary file beside target that did not exist before ("x": exclusive), so
// no file of the user's is ever overwritten by the temporary.
std::FILE* CreateTemporary(const std::filesystem::path& target, std::string& name) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        name =
            target.string() + ".tmp-" + std::to_string(random()) + "-" + std::to_string(counter++);
        if (std::FILE* file = std::fopen(name.c_str(), "wbx")) return file;
    }
    return nullptr;
}

} // namespace

void WriteFileAtomic(const std::string& fileName, std::span<const uint8_t> bytes) {
    auto target = WriteTarget(fileName);
    std::string temporary;
    std::FILE* file = CreateTemporary(target, temporary);
    if (!file) throw FileWriteError(fileName, std::strerror(errno));
    // The first failure's errno is the reason: a full disk shows at the write or the flush.
    int failure = 0;
    auto note = [&failure](bool ok) {
        if (!ok && failure == 0) failure = errno ? errno : EIO;
    };
    note(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    // On the disk before the rename, so a power cut leaves the old file or the whole new one.
    note(std::fflush(file) == 0);
    note(SyncFileToDisk(file));
    note(std::fclose(file) == 0);
    bool written = failure == 0;
    std::error_code error;
    if (written) {
        // Keep the permissions the replaced file had.
        auto status = std::filesystem::status(target, error);
        if (!error && std::filesystem::exists(status))
            std::filesystem::permissions(temporary, status.permissions(), error);
        error.clear();
        std::filesystem::rename(temporary, target, error);
        if (!error) SyncFolderToDisk(target.parent_path());
    }
    if (!written || error) {
        std::remove(temporary.c_str());
        throw FileWriteError(fileName, error ? error.message() : std::strerror(failure));
    }
}
