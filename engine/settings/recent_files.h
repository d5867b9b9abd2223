#pragma once

#include "engine/settings/ini_disk_file.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One earlier configuration: the table, the working directory and the palette that were in
// force together, and when it was left.
struct RecentEntry {
    bool Empty = true;
    std::string Txt;
    std::string Dir;
    std::string Plt;
    std::string Tim;
};

constexpr int RecentCount = 10;
using RecentList = std::array<RecentEntry, RecentCount>;

// The list of up to ten earlier configurations, the most recent first. Filled entries always
// come first; every slot after them is empty with empty texts.
class RecentFiles {
public:
    // Gives the current local date and time as an entry's Tim ("short date  long time").
    using Clock = std::function<std::string()>;
    // Reads one key of the [Recent] section ("" when absent).
    using KeyReader = std::function<std::string(std::string_view key)>;

    RecentFiles();

    const RecentList& Entries() const { return list_; }
    int Count() const;
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Entries are equal when their table, working directory and palette name the same files,
    // "\" and "/" alike and letter case ignored.

    // Makes (txt, dir, plt) the first entry with the current time; an equal entry moves up
    // and takes these spellings, otherwise the oldest of ten falls out.
    void AddRecent(const std::string& txt, const std::string& dir, const std::string& plt);
    // Removes every entry equal to (txt, dir, plt).
    void RemoveRecent(const std::string& txt, const std::string& dir, const std::string& plt);
    void CompactRecent();
    // Reads the list; an entry whose table, working directory or palette no longer exists
    // is dropped (an empty directory or palette means the program's own), and so is one equal
    // to an entry above it.
    void LoadRecent(const KeyReader& read);
    // The 40 [Recent] keys in the order they are written.
    std::vector<IniAssignment> RecentAssignments() const;
    // Writes the 40 keys to the settings file at path.
    WriteOutcome SaveRecent(const std::string& path) const;

private:
    RecentList list_;
    Clock clock_;
};

// Local date and time as the standard library formats them.
std::string LocalDateTime();

// path shortened until width(result) <= maxWidth: its first folders give way one by one to
// "...", then the drive, then the rest, leaving the file name alone. Either separator is
// understood ("\" in Windows paths, "/" in Linux ones); a Windows drive stays as long as any
// folder does.
std::string ShortenPath(std::string_view path, const std::function<int(std::string_view)>& width,
                        int maxWidth);
