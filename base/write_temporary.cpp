#include "base/write_temporary.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/file_bytes.h"
#include "base/os_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporaryMark = ".ornivale-tmp.";

// Names of temporaries this process is writing now; any other of its own name is a leftover.
std::mutex activeMutex;
std::set<std::string> activeTemporaries;

bool IsActive(const std::string& name) {
    std::lock_guard lock(activeMutex);
    return activeTemporaries.contains(name);
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id in a temporary's name, or nothing when the name is not one of ours.
std::optional<long> TemporaryOwner(const std::string& name) {
    const size_t mark = name.rfind(TemporaryMark);
    if (name.empty() || name.front() != '.' || mark == std::string::npos) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(mark + TemporaryMark.size());
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos || !AllDigits(rest.substr(0, dot)) ||
        !AllDigits(rest.substr(dot + 1)))
        return std::nullopt;
    long owner = 0;
    std::from_chars(rest.data(), rest.data() + dot, owner);
    return owner;
}

bool IsLeftover(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) return false;
    const auto owner = TemporaryOwner(entry.path().filename().string());
    if (!owner) return false;
    if (*owner == CurrentProcessId()) return !IsActive(entry.path().string());
    return !ProcessIsRunning(*owner);
}

std::string TemporaryName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    return (target.parent_path() / ("." + target.filename().string()))
        .string()
        .append(TemporaryMark)
        .append(std::to_string(CurrentProcessId()))
        .append(".")
        .append(std::to_string(random() % 1000000 * 1000 + counter++ % 1000));
}

// A target's folder: "." when its name has none.
fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The folder named as the user reads it: absolute, without "." or "..".
std::string ProtectedFolder(const fs::path& folder) {
    std::error_code error;
    const fs::path full = fs::absolute(folder, error);
    return "the folder " + (error ? folder : full.lexically_normal()).string() +
           " is write protected";
}

// A folder without any write permission bit counts as protected even for the superuser, as
// a file does; a file created there would replace one the user protected with the folder.
std::optional<std::string> FolderRefusal(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    constexpr auto anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (!fs::is_directory(status) || (status.permissions() & anyWrite) != fs::perms::none)
        return std::nullopt;
    return ProtectedFolder(folder);
}

// A folder that refuses new files is named; any other failure is the system's reason.
std::string FolderFailure(const fs::path& folder, int reason) {
    if (reason == EACCES || reason == EPERM || reason == EROFS) return ProtectedFolder(folder);
    return std::strerror(reason);
}

} // namespace

WriteTemporary::WriteTemporary(const fs::path& target, const std::string& fileName) {
    const fs::path folder = FolderOf(target);
    if (auto refusal = FolderRefusal(folder)) throw FileWriteError(fileName, *refusal);
    int reason = 0;
    for (int attempt = 0; attempt < 16 && !file_; ++attempt) {
        name_ = TemporaryName(target);
        // Created anew ("x"): a link planted under this name is never followed.
        file_ = std::fopen(name_.c_str(), "wbxe");
        reason = errno;
    }
    if (!file_) throw FileWriteError(fileName, FolderFailure(folder, reason));
    std::lock_guard lock(activeMutex);
    activeTemporaries.insert(name_);
}

WriteTemporary::~WriteTemporary() {
    if (file_) std::fclose(file_);
    if (!kept_) std::remove(name_.c_str());
    std::lock_guard lock(activeMutex);
    activeTemporaries.erase(name_);
}

bool WriteTemporary::Close() {
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed;
}

void RemoveLeftoverTemporaries(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder,
                                   fs::directory_options::skip_permission_denied, error);
    std::vector<fs::path> leftovers;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error))
        if (IsLeftover(*entries)) leftovers.push_back(entries->path());
    for (const auto& leftover : leftovers)
        fs::remove(leftover, error);
}
