#include "graphics/file_bytes.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

#include "graphics/os_file.h"

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName,
                                                  std::size_t maxSize) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error)) return std::nullopt;
    auto size = std::filesystem::file_size(fileName, error);
    if (error || size > maxSize) return std::nullopt;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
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
    if (!file)
        throw std::runtime_error("Cannot create file " + fileName + ": " + std::strerror(errno));
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // On the disk before the rename, so a power cut leaves the old file or the whole new one.
    written = std::fflush(file) == 0 && SyncFileToDisk(file) && written;
    written = std::fclose(file) == 0 && written;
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
        throw std::runtime_error("Cannot create file " + fileName +
                                 (error ? ": " + error.message() : std::string()));
    }
}
