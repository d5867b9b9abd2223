#include "base/write_steps.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "base/os_file.h"

namespace fs = std::filesystem;

namespace {

// Opening for update asks the system whether this user may write the file; nothing is
// changed. A link planted since target was judged is not followed.
bool SystemRefusesWriting(const fs::path& target) {
    const int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM || errno == EROFS || errno == ELOOP;
}

// The replaced file's owner, group and permissions pass to its successor (owner and group
// as far as this process may set them). Nothing passes from a link or what it leads to.
void KeepWhatTheFileWas(const fs::path& target, WriteTemporary& temporary) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (error || !fs::is_regular_file(status)) return;
    CopyOwnerAndGroup(target, temporary.File());
    fs::permissions(temporary.Name(), status.permissions(), error);
}

} // namespace

std::optional<std::string> ReplaceRefusal(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (!fs::exists(status)) return std::nullopt;
    if (fs::is_symlink(status))
        return "it is a symbolic link, and a file the program names itself is never written "
               "through one";
    if (!fs::is_regular_file(status)) return "it is not a regular file";
    constexpr auto anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & anyWrite) == fs::perms::none || SystemRefusesWriting(target))
        return "the file is write protected";
    return std::nullopt;
}

std::optional<std::string> FillTemporary(WriteTemporary& temporary, const fs::path& target,
                                         std::span<const uint8_t> bytes) {
    // The first failure's errno is the reason: a full disk shows at the write or the flush.
    int failure = 0;
    auto note = [&failure](bool ok) {
        if (!ok && failure == 0) failure = errno ? errno : EIO;
    };
    note(std::fwrite(bytes.data(), 1, bytes.size(), temporary.File()) == bytes.size());
    // On the disk before the rename, so a power cut leaves the old file or the whole new one.
    note(std::fflush(temporary.File()) == 0);
    note(SyncFileToDisk(temporary.File()));
    if (failure == 0) KeepWhatTheFileWas(target, temporary);
    note(temporary.Close());
    if (failure == 0) return std::nullopt;
    return std::strerror(failure);
}
