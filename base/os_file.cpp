#include "base/os_file.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool SyncFileToDisk(std::FILE* file) {
    // A file system that cannot sync (EINVAL) still holds the bytes the kernel was given.
    return ::fsync(::fileno(file)) == 0 || errno == EINVAL;
}

void SyncFolderToDisk(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void CopyOwnerAndGroup(const std::filesystem::path& model, std::FILE* file) {
    struct stat status {};
    if (::lstat(model.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    const int descriptor = ::fileno(file);
    if (::fchown(descriptor, status.st_uid, status.st_gid) == 0) return;
    // Not the superuser: a member of the file's group may still hand the group on; if not,
    // the file keeps the writer's group.
    [[maybe_unused]] const int groupHandedOn = ::fchown(descriptor, uid_t(-1), status.st_gid);
}

long CurrentProcessId() {
    return long(::getpid());
}

bool ProcessIsRunning(long id) {
    return id > 0 && (::kill(pid_t(id), 0) == 0 || errno != ESRCH);
}
