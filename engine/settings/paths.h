#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Paths on Linux for settings written by Windows users. Game files extracted on Linux vary
// in letter case, so every existence test and open of a configured or working-directory
// file goes through FindPathNoCase / ResolvePathNoCase.

// A path read from settings: every "\" becomes "/", and trailing spaces go, as Windows
// drops them from file names (the shipped templates carry some, e.g. "Local\NpcInv.dc6 ").
std::string SettingsPath(std::string_view text);

bool EndsInSeparator(std::string_view path);
// path with a "/" appended unless it already ends in one (an empty path stays empty).
std::string WithTrailingSeparator(std::string path);

// path itself when absolute, else base + path (base ends in a separator). Relative
// settings paths are resolved this way against the program directory; the process's
// current directory is never involved.
std::string AgainstBase(std::string_view base, std::string_view path);

// The path of an existing file system entry: path itself when it exists, else the entry
// found by matching each missing component without regard to letter case (the first match
// in name order when several differ only in case). Nothing when no entry matches.
// A trailing separator is kept.
std::optional<std::string> FindPathNoCase(const std::string& path);

// FindPathNoCase's answer, or path unchanged when nothing matches: use it before opening a
// configured or working-directory file.
std::string ResolvePathNoCase(const std::string& path);

// The existing regular file or directory path names (letter case resolved as above).
std::optional<std::string> FindFileNoCase(const std::string& path);

// FindFileNoCase over a run of look-ups during which the disk is taken as unchanged (one
// load of the layouts asks for the same missing files again and again): each path is
// looked up on disk once.
class FileLookups {
public:
    std::optional<std::string> FindFile(const std::string& path);

private:
    std::map<std::string, std::optional<std::string>> answers_;
};

std::optional<std::string> FindDirectoryNoCase(const std::string& path);
