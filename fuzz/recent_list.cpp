// Reads arbitrary bytes as Options.ini's recent list, as the editor does at start, and checks
// what the list promises: filled entries first; what quitting writes reads back as the same
// list (so no entry it kept names a missing file or repeats another), also after an entry is
// added again and one removed; a shortened path keeps its file name.
#include "engine/settings/ini_file.h"
#include "engine/settings/recent_files.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

std::string sandbox;
int sandboxFolder = -1;

// The working folder is the sandbox while an input runs, and libFuzzer's own again after, so
// corpus paths given relative to where it started still work.
class InSandbox {
public:
    InSandbox() : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (previous_ < 0 || ::fchdir(sandboxFolder) != 0) std::abort();
    }
    ~InSandbox() {
        if (::fchdir(previous_) != 0) std::abort();
        ::close(previous_);
    }
    InSandbox(const InSandbox&) = delete;
    InSandbox& operator=(const InSandbox&) = delete;

private:
    int previous_;
};

void RemoveSandbox() {
    std::error_code error;
    std::filesystem::remove_all(sandbox, error);
}

RecentFiles Load(const IniFile& ini) {
    RecentFiles recent;
    recent.SetClock([] { return std::string("13.12.2026  12:00:00"); });
    recent.LoadRecent([&ini](std::string_view key) { return ini.ReadString("Recent", key, ""); });
    return recent;
}

bool SameEntry(const RecentEntry& a, const RecentEntry& b) {
    return a.Empty == b.Empty && a.Txt == b.Txt && a.Dir == b.Dir && a.Plt == b.Plt &&
           a.Tim == b.Tim;
}

bool SameList(const RecentList& a, const RecentList& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameEntry(a[i], b[i])) return false;
    return true;
}

// Filled entries first, empty ones with empty texts after them.
void CheckShape(const RecentFiles& recent) {
    const int count = recent.Count();
    for (int i = 0; i < RecentCount; ++i) {
        const RecentEntry& entry = recent.Entries()[std::size_t(i)];
        if (entry.Empty != (i >= count)) std::abort();
        if (entry.Empty && !(entry.Txt.empty() && entry.Dir.empty() && entry.Plt.empty()))
            std::abort();
    }
}

void WriteList(const RecentFiles& recent, IniFile& ini) {
    for (const IniAssignment& key : recent.RecentAssignments())
        ini.Write(key.Section, key.Key, key.Value);
}

// The list written into ini, as quitting writes it, reads back as the list that was written.
void CheckRoundTrip(const RecentFiles& recent, IniFile& ini) {
    WriteList(recent, ini);
    const RecentFiles again = Load(IniFile::Parse(ini.Bytes()));
    if (!SameList(again.Entries(), recent.Entries())) std::abort();
}

} // namespace

// Entries name files relative to the working folder: a small folder of our own, so the file
// checks stay quick and look at nothing else.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ornivale-recent-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    sandbox = pattern;
    std::atexit(RemoveSandbox);
    std::filesystem::create_directories(sandbox + "/Mod/Data");
    for (const char* file : {"Inventory.txt", "Mod/Data/Inventory.txt", "Act1.dat", "Pal.PL2"})
        std::ofstream(sandbox + "/" + file) << "x";
    sandboxFolder = ::open(sandbox.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (sandboxFolder < 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const InSandbox inSandbox;
    IniFile ini = IniFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    RecentFiles recent = Load(ini);
    CheckShape(recent);
    if (recent.Count() == 0) return 0;
    // Loading drops what is gone or repeated: loading the loaded list again changes nothing.
    CheckRoundTrip(recent, ini);

    const RecentEntry first = recent.Entries()[0];
    const RecentEntry last = recent.Entries()[std::size_t(recent.Count() - 1)];
    const int count = recent.Count();
    // The last entry added again moves to the top; nothing is lost or doubled.
    recent.AddRecent(last.Txt, last.Dir, last.Plt);
    CheckShape(recent);
    if (recent.Count() != count || recent.Entries()[0].Txt != last.Txt) std::abort();
    recent.RemoveRecent(first.Txt, first.Dir, first.Plt);
    CheckShape(recent);
    if (recent.Count() != count - 1) std::abort();
    CheckRoundTrip(recent, ini);

    // The menu shortens long paths; the file name always stays.
    const std::string_view txt = last.Txt;
    const std::string_view name = txt.substr(txt.find_last_of("\\/") + 1);
    const int maxWidth = int(data[0]);
    const std::string shown = ShortenPath(
        txt, [](std::string_view text) { return int(text.size()); }, maxWidth);
    if (!std::string_view(shown).ends_with(name)) std::abort();
    return 0;
}
