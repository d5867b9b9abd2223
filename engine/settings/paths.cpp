/*
 * Turns settings paths into Linux form and finds entries whose letter case differs from what was
 * written. FindPathNoCase walks the path one component at a time, keeping exact matches and
 * otherwise scanning the folder built so far with MatchInFolder; the file, directory and cached
 * variants filter or remember its answer.
 */
#include "engine/settings/paths.h"

#include "base/ascii_case.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
    std::error_code error;
    // symlink_status makes a link count as present even when its target is missing, and errors
    // read as absent.
    return fs::exists(fs::symlink_status(path, error));
}

// The entry of folder whose name matches name without regard to case, first in name order.
std::optional<fs::path> MatchInFolder(const fs::path& folder, const std::string& name) {
    std::error_code error;
    // An empty folder means a relative path's first component, which is searched in the current
    // directory.
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    if (error) return std::nullopt;
    std::optional<std::string> best;
    for (auto it = entries; it != fs::directory_iterator(); it.increment(error)) {
        if (error) break;
        std::string candidate = it->path().filename().string();
        // Among entries differing only in case, the smallest by byte comparison wins, so the
        // choice does not depend on listing order.
        if (EqualNoCase(candidate, name) && (!best || candidate < *best)) best = candidate;
    }
    if (!best) return std::nullopt;
    return folder / *best;
}

} // namespace

std::string SettingsPath(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string path(text);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool EndsInSeparator(std::string_view path) {
    return !path.empty() && path.back() == '/';
}

std::string WithTrailingSeparator(std::string path) {
    if (!path.empty() && !EndsInSeparator(path)) path += '/';
    return path;
}

std::string AgainstBase(std::string_view base, std::string_view path) {
    if (!path.empty() && path.front() == '/') return std::string(path);
    return std::string(base) + std::string(path);
}

std::optional<std::string> FindPathNoCase(const std::string& path) {
    if (path.empty()) return std::nullopt;
    if (Exists(path)) return path;
    fs::path resolved;
    for (const auto& part : fs::path(path)) {
        std::string name = part.string();
        // Root, "." and "..", and the empty part a trailing "/" leaves, are appended as they are
        // and never matched by case.
        if (name.empty() || name == "/" || name == "." || name == "..") {
            resolved /= part;
            continue;
        }
        fs::path exact = resolved / part;
        if (Exists(exact)) {
            resolved = exact;
            continue;
        }
        auto match = MatchInFolder(resolved, name);
        if (!match) return std::nullopt;
        resolved = *match;
    }
    std::string result = resolved.string();
    // WithTrailingSeparator adds "/" only when it is missing, so it is never doubled.
    return EndsInSeparator(path) ? WithTrailingSeparator(result) : result;
}

std::string ResolvePathNoCase(const std::string& path) {
    return FindPathNoCase(path).value_or(path);
}

std::optional<std::string> FindFileNoCase(const std::string& path) {
    auto found = FindPathNoCase(path);
    std::error_code error;
    if (!found || !fs::is_regular_file(*found, error)) return std::nullopt;
    return found;
}

std::optional<std::string> FileLookups::FindFile(const std::string& path) {
    const auto known = answers_.find(path);
    if (known != answers_.end()) return known->second;
    // Misses are stored too, so a missing file is looked up on disk only once.
    return answers_.emplace(path, FindFileNoCase(path)).first->second;
}

std::optional<std::string> FindDirectoryNoCase(const std::string& path) {
    auto found = FindPathNoCase(path);
    std::error_code error;
    if (!found || !fs::is_directory(*found, error)) return std::nullopt;
    return found;
}
