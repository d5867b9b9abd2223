#include "graphics/os_file.h"

#include <cerrno>
#include <fcntl.h>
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
