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

} // namespace

WriteTemporary::WriteTemporary(const fs::path& target, const std::string& fileName) {
    int reason = 0;
    for (int attempt = 0; attempt < 16 && !file_; ++attempt) {
        name_ = TemporaryName(target);
        file_ = std::fopen(name_.c_str(), "wbx");
        reason = errno;
    }
    if (!file_) throw FileWriteError(fileName, std::strerror(reason));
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
