/*
 * Reads and writes the main page's settings. A compiled-in Options.Ini is parsed as the internal
 * store, and the options file in the program directory, when the settings say it exists, is opened
 * as the external store; SettingValue lets the external value win over the internal one.
 * OpenSettings resolves the working directory and the text file against Settings.ProgramDir, so
 * SetProgramDir must come first. After CloseSettings drops both stores, every read returns its
 * fallback. Writes go only to the external options file, and paths inside the program directory
 * are written relative to it.
 */
#include "engine/preview/page_main.h"

#include "engine/document/parse.h"
#include "engine/settings/paths.h"
#include "engine/settings/resources.h"

namespace {

// Inside the program directory a path is written relative to it, as users write it.
std::string RelativeToProgram(const std::string& programDir, const std::string& path) {
    // The prefix test is case-sensitive. For example, programDir "C:\Prog\" with path
    // "C:\Prog\Data\a.txt" gives "Data\a.txt", but "c:\prog\Data\a.txt" stays as it is. An empty
    // programDir leaves every path unchanged.
    if (!programDir.empty() && path.starts_with(programDir)) return path.substr(programDir.size());
    return path;
}

} // namespace

void TPage_Main::SetProgramDir(const std::string& dir) {
    // Replaces the whole Settings with what MakeSettings returns, so paths and existence flags
    // resolved earlier are gone until OpenSettings runs again.
    Settings = MakeSettings(dir);
}

void TPage_Main::OpenSettings(bool readPaths) {
    std::vector<uint8_t> bytes;
    // The internal store is parsed again from the resource on every open, even when reopening.
    LoadResourceStream("Options.Ini", bytes);
    internalStore_ =
        IniFile::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Reset first, so that reopening after the options file has vanished does not keep the old
    // external store.
    externalStore_.reset();
    if (Settings.IniExists) externalStore_.emplace(OptionsFile());
    // An empty string means either no options file or no problem reported for it.
    settingsProblem_ = Settings.IniExists ? IniFileProblem(OptionsFile()) : std::string();
    // With readPaths false, the WorkingDir already in Settings is resolved again rather than read
    // from the stores.
    if (readPaths) Settings.WorkingDir = ReadSettingString("Settings", "Working_DIR", "");
    // The working directory must be resolved before the text file, because ResolveTxtFile builds
    // its default path from Settings.WorkingDir.
    ResolveWorkingDir();
    if (readPaths) Settings.TxtFile = ReadSettingString("Settings", "Working_TXT", "");
    ResolveTxtFile();
    // Left empty when the key is empty or the named file is not found.
    BackgroundFile = FindProgramFile(ReadSettingString("Settings", "Background", "")).value_or("");
}

void TPage_Main::CloseSettings() {
    externalStore_.reset();
    internalStore_.reset();
}

// Relative paths are tried once, against the program directory: that is where the
// program's own working directory would have been when the settings were opened.
void TPage_Main::ResolveWorkingDir() {
    std::string configured = SettingsPath(Settings.WorkingDir);
    // An empty setting means the program directory itself; it counts as existing and is never
    // reported missing.
    if (configured.empty()) {
        Settings.WorkingDir = Settings.ProgramDir;
        Settings.WorkingDirExists = true;
        Settings.MissingWorkingDir.clear();
        return;
    }
    auto found =
        FindDirectoryNoCase(AgainstBase(Settings.ProgramDir, WithTrailingSeparator(configured)));
    Settings.WorkingDirExists = found.has_value();
    // A folder that is not found still leaves WorkingDir usable by falling back to the program
    // directory, while WorkingDirExists stays false.
    Settings.WorkingDir = found ? WithTrailingSeparator(*found) : Settings.ProgramDir;
    // The compiled-in default folder is optional; only a folder the user named is missed.
    const bool compiledInDefault =
        internalStore_ &&
        SettingsPath(internalStore_->Value("Settings", "Working_DIR").value_or("")) == configured;
    // Only a folder that was not found and differs from the internal store's own Working_DIR is
    // reported. For example, if both stores name "Data\" and it is absent, MissingWorkingDir stays
    // empty.
    Settings.MissingWorkingDir = found || compiledInDefault ? "" : configured;
}

void TPage_Main::ResolveTxtFile() {
    std::string configured = SettingsPath(Settings.TxtFile);
    // For example, a WorkingDir of "C:\Prog\Data\" gives "C:\Prog\Data\Inventory.Txt".
    if (configured.empty()) configured = Settings.WorkingDir + "Inventory.Txt";
    auto found = FindFileNoCase(AgainstBase(Settings.ProgramDir, configured));
    Settings.TxtExists = found.has_value();
    // Unlike the working directory, a text file that is not found has no fallback: TxtFile becomes
    // empty and TxtExists becomes false.
    Settings.TxtFile = found.value_or("");
}

std::optional<std::string> TPage_Main::SettingValue(std::string_view section,
                                                    std::string_view key) const {
    // A key the external store does not return falls through to the internal store, so each key is
    // looked up separately.
    if (externalStore_)
        if (auto value = externalStore_->Value(section, key)) return value;
    if (internalStore_) return internalStore_->Value(section, key);
    return std::nullopt;
}

std::string TPage_Main::ReadSettingString(std::string_view section, std::string_view key,
                                          std::string_view fallback) const {
    return SettingValue(section, key).value_or(std::string(fallback));
}

int32_t TPage_Main::ReadSettingInt(std::string_view section, std::string_view key,
                                   int32_t fallback) const {
    auto value = SettingValue(section, key);
    // The fallback is used when the key is absent, and it is also passed on to IniInteger together
    // with the text.
    return value ? IniInteger(*value, fallback) : fallback;
}

bool TPage_Main::ReadSettingBool(std::string_view section, std::string_view key,
                                 bool fallback) const {
    // Any nonzero integer reads as true. For example, "2" gives true and "0" gives false; the bool
    // fallback goes in as 1 or 0.
    return ReadSettingInt(section, key, fallback ? 1 : 0) != 0;
}

std::string TPage_Main::OptionsFile() const {
    return OptionsFileIn(Settings.ProgramDir);
}

WriteOutcome
TPage_Main::WriteExternalSettings(const std::vector<IniAssignment>& assignments) const {
    return WriteIniFile(OptionsFile(), assignments);
}

std::vector<IniAssignment> TPage_Main::PathAssignments(const std::string& paletteFile,
                                                       const std::string& txtFile,
                                                       const std::string& workingDir) const {
    const std::string& home = Settings.ProgramDir;
    // Each path is written relative to the program directory when it lies inside it, so that the
    // settings move along with the program folder.
    return {
        {"Settings", "Working_PLT", RelativeToProgram(home, paletteFile)},
        {"Settings", "Working_TXT", RelativeToProgram(home, txtFile)},
        {"Settings", "Working_DIR", RelativeToProgram(home, workingDir)},
    };
}

WriteOutcome TPage_Main::WritePathSettings(const std::string& paletteFile,
                                           const std::string& txtFile,
                                           const std::string& workingDir) const {
    return WriteExternalSettings(PathAssignments(paletteFile, txtFile, workingDir));
}

WriteOutcome TPage_Main::WriteQuitSettings(const std::string& txtFile) const {
    // The recent-list keys come first and the three path keys after them. The palette and the
    // working directory come from Settings, and the text file comes from the caller.
    std::vector<IniAssignment> keys = Recent.RecentAssignments();
    auto paths = PathAssignments(Settings.PaletteFile, txtFile, Settings.WorkingDir);
    keys.insert(keys.end(), paths.begin(), paths.end());
    return WriteExternalSettings(keys);
}

void TPage_Main::LoadRecent() {
    // Each recent key is read from [Recent] with an empty fallback, so the external store
    // overrides the internal one key by key.
    Recent.LoadRecent(
        [this](std::string_view key) { return ReadSettingString("Recent", key, ""); });
}

std::optional<std::string> TPage_Main::FindProgramFile(std::string_view settingsText) const {
    std::string path = SettingsPath(settingsText);
    // Empty text means no file, not the program directory.
    if (path.empty()) return std::nullopt;
    return FindFile(AgainstBase(Settings.ProgramDir, path));
}

std::optional<std::string> TPage_Main::FindFile(const std::string& path) const {
    // When layoutFiles_ is set it takes over every lookup; otherwise the file is searched for on
    // disk, ignoring case.
    return layoutFiles_ ? layoutFiles_->FindFile(path) : FindFileNoCase(path);
}
