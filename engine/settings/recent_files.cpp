/*
 * Keeps the ten-slot list of recent configurations in memory. Adding, removing and loading each
 * end with CompactRecent, so filled entries stay ahead of empty ones. Loading reads the [Recent]
 * keys through a caller's reader, and saving writes all forty keys back through WriteIniFile.
 * Entries are compared through PathKey, so two spellings of the same files count as one entry.
 * ShortenPath is separate from the list: it trims a path's leading folders until a caller-supplied
 * width fits.
 */
#include "engine/settings/recent_files.h"

#include "engine/settings/paths.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace {

// How a path names its file: "\" as "/", letter case ignored, a trailing separator or
// spaces left out. Windows users and Linux disks spell one file several ways.
std::string PathKey(std::string_view text) {
    // After SettingsPath, trailing '/' are dropped, but never the last character, so a root "/"
    // still has a key. The key is then lowercased.
    std::string key = SettingsPath(text);
    while (key.size() > 1 && key.back() == '/')
        key.pop_back();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return key;
}

// An entry whose table, working directory and palette all name the given files.
bool Same(const RecentEntry& entry, const std::string& txt, const std::string& dir,
          const std::string& plt) {
    // An empty slot never matches, so the texts left in it cannot collide with the entry being
    // looked for.
    return !entry.Empty && PathKey(entry.Txt) == PathKey(txt) &&
           PathKey(entry.Dir) == PathKey(dir) && PathKey(entry.Plt) == PathKey(plt);
}

// Builds numbered keys such as "RecentTxt3"; the list uses indices 0..9.
std::string Key(const char* name, int index) {
    return name + std::to_string(index);
}

// An entry's directory or palette: empty means the program's own, else it must still exist.
bool StillThere(const std::string& text, bool directory) {
    if (text.empty()) return true;
    std::string path = SettingsPath(text);
    return directory ? FindDirectoryNoCase(path).has_value() : FindFileNoCase(path).has_value();
}

} // namespace

// localtime_r fills a local tm instead of the shared static one std::localtime returns. "%x  %X"
// gives the locale's date and time with two spaces between them.
std::string LocalDateTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64] = {};
    std::strftime(text, sizeof text, "%x  %X", &local);
    return text;
}

// The clock defaults to LocalDateTime; SetClock can replace it, for example with a fixed time.
RecentFiles::RecentFiles() : clock_(LocalDateTime) {}

int RecentFiles::Count() const {
    return int(std::count_if(list_.begin(), list_.end(), [](const auto& e) { return !e.Empty; }));
}

void RecentFiles::AddRecent(const std::string& txt, const std::string& dir,
                            const std::string& plt) {
    auto found = std::find_if(list_.begin(), list_.end(),
                              [&](const RecentEntry& e) { return Same(e, txt, dir, plt); });
    // The entries above the equal one (or all but the last) move one place down.
    auto last = found != list_.end() ? found : list_.end() - 1;
    // move_backward shifts [begin, last) to [begin+1, last+1). With the match in slot 3, slots
    // 0..2 move to 1..3 and overwrite the old slot 3. With no match, last is slot 9, so slots 0..8
    // move to 1..9 and the old slot 9 falls out.
    std::move_backward(list_.begin(), last, last + 1);
    list_[0] = {false, txt, dir, plt, clock_()};
    // Only the no-match path leaves moved-from slots in the empty tail, in an unspecified state.
    // Compacting refills them with fresh entries, keeping the rule that empty slots hold empty
    // texts.
    if (found == list_.end()) CompactRecent();
}

void RecentFiles::RemoveRecent(const std::string& txt, const std::string& dir,
                               const std::string& plt) {
    // Matching slots are reset in place rather than erased. CompactRecent then closes the holes
    // and keeps the survivors in their order.
    for (auto& entry : list_)
        if (Same(entry, txt, dir, plt)) entry = RecentEntry();
    CompactRecent();
}

void RecentFiles::CompactRecent() {
    // stable_partition keeps the filled entries in their order, most recent first. The fill then
    // resets every slot after them.
    auto end = std::stable_partition(list_.begin(), list_.end(),
                                     [](const RecentEntry& e) { return !e.Empty; });
    std::fill(end, list_.end(), RecentEntry());
}

void RecentFiles::LoadRecent(const KeyReader& read) {
    // Each slot is reset first, so a skipped key leaves an empty slot that the final CompactRecent
    // closes up.
    for (int n = 0; n < RecentCount; ++n) {
        RecentEntry& entry = list_[std::size_t(n)];
        entry = RecentEntry();
        std::string txt = read(Key("RecentTxt", n));
        // Unlike the directory and palette, an empty table text drops the entry.
        if (txt.empty() || !FindFileNoCase(SettingsPath(txt))) continue;
        std::string dir = read(Key("RecentDir", n));
        std::string plt = read(Key("RecentPlt", n));
        if (!StillThere(dir, true) || !StillThere(plt, false)) continue;
        // The first of entries naming the same files is the most recent.
        if (std::any_of(list_.begin(), list_.begin() + n,
                        [&](const RecentEntry& e) { return Same(e, txt, dir, plt); }))
            continue;
        // Tim is taken as stored, not from the clock, so loading keeps each entry's time.
        entry = {false, txt, dir, plt, read(Key("RecentTim", n))};
    }
    CompactRecent();
}

// Every slot is written, empty ones with empty values: four keys for each of ten slots gives
// forty.
std::vector<IniAssignment> RecentFiles::RecentAssignments() const {
    std::vector<IniAssignment> keys;
    for (int n = 0; n < RecentCount; ++n) {
        const RecentEntry& entry = list_[std::size_t(n)];
        keys.push_back({"Recent", Key("RecentTxt", n), entry.Txt});
        keys.push_back({"Recent", Key("RecentDir", n), entry.Dir});
        keys.push_back({"Recent", Key("RecentPlt", n), entry.Plt});
        keys.push_back({"Recent", Key("RecentTim", n), entry.Tim});
    }
    return keys;
}

WriteOutcome RecentFiles::SaveRecent(const std::string& path) const {
    return WriteIniFile(path, RecentAssignments());
}

namespace {

// Removes the first folder of dir ("\a\b\" becomes "\...\b\"); dir ends in separator.
std::string CutFirstFolder(std::string dir, char separator) {
    // Any ellipsis already in front is stripped before the next folder goes. Repeated calls
    // therefore give "\a\b\" → "\...\b\" → "\...\", and a lone separator becomes empty.
    const std::string ellipsis = std::string("...") + separator;
    if (dir == std::string(1, separator)) return {};
    const bool leading = dir.front() == separator;
    if (leading) dir.erase(0, 1);
    if (dir.starts_with(ellipsis)) dir.erase(0, ellipsis.size());
    size_t next = dir.find(separator);
    dir = next == std::string::npos ? std::string() : ellipsis + dir.substr(next + 1);
    return leading ? separator + dir : dir;
}

} // namespace

std::string ShortenPath(std::string_view path, const std::function<int(std::string_view)>& width,
                        int maxWidth) {
    // Backslash is chosen only when the path has backslashes and no slash. A mixed path, or one
    // with neither, uses '/'.
    const char separator =
        path.find('\\') != std::string_view::npos && path.find('/') == std::string_view::npos ? '\\'
                                                                                              : '/';
    size_t cut = path.find_last_of("\\/");
    std::string dir(cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1));
    std::string name(path.substr(dir.size()));
    std::string drive;
    // A drive such as "C:" is held apart so folder cutting starts after it.
    if (dir.size() >= 2 && dir[1] == ':') {
        drive = dir.substr(0, 2);
        dir.erase(0, 2);
    }
    const std::string rootEllipsis = separator + std::string("...") + separator;
    std::string result(path);
    // Each pass shortens once and remeasures. For "C:\a\b\f.txt" the results go "C:\...\b\f.txt",
    // "C:\...\f.txt", "...\f.txt", "f.txt". The loop stops once nothing but the name is left, even
    // if that is still wider than maxWidth.
    while ((!dir.empty() || !drive.empty()) && width(result) > maxWidth) {
        if (dir == rootEllipsis) {
            drive.clear();
            dir = rootEllipsis.substr(1);
        } else if (dir.empty()) {
            drive.clear();
        } else {
            dir = CutFirstFolder(dir, separator);
        }
        result = drive + dir + name;
    }
    return result;
}
