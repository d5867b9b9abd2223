/*
 * Reads settings from two INI stores: one compiled into the program and an optional Options file
 * beside it. Look-ups prefer the file and fall back to the compiled-in store. OpenSettings fills
 * both stores, then resolves the working directory before the table file, since the default table
 * path is built from the working directory. Configured paths are found case-insensitively against
 * the program directory. Writes go to the external file with paths made relative to the program
 * directory again.
 */
#include "engine/core/editor_core.h"

#include "engine/document/parse.h"
#include "engine/settings/paths.h"
#include "engine/settings/resources.h"

namespace {

// Inside the program directory a path is written relative to it, as users write it.
std::string RelativeToProgram(const std::string& programDir, const std::string& path) {
    // With a program directory "/prog/", the path "/prog/pal/a.plt" is written as "pal/a.plt". The
    // prefix test is a plain string comparison.
    if (!programDir.empty() && path.starts_with(programDir)) return path.substr(programDir.size());
    return path;
}

} // namespace

void EditorCore::SetProgramDir(const std::string& dir) {
    settings_ = MakeSettings(dir);
}

void EditorCore::OpenSettings(bool readPaths) {
    std::vector<uint8_t> bytes;
    LoadResourceStream("Options.Ini", bytes);
    // The compiled-in store is parsed from the resource's bytes.
    internalStore_ =
        IniFile::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    externalStore_.reset();
    // The external store is opened only when the file exists.
    if (settings_.IniExists) externalStore_.emplace(OptionsFile());
    // A folder, pipe or device in the file's place is no settings file, but it is told at once:
    // every write at quit would fail on it.
    settingsProblem_ = IniFileProblem(OptionsFile());
    if (readPaths) settings_.WorkingDir = ReadSettingString("Settings", "Working_DIR", "");
    // The working directory must be resolved before ResolveTxtFile, which builds the default table
    // path from it.
    ResolveWorkingDir();
    if (readPaths) settings_.TxtFile = ReadSettingString("Settings", "Working_TXT", "");
    ResolveTxtFile();
    // An unset or missing background file leaves the path empty.
    backgroundFile_ = FindProgramFile(ReadSettingString("Settings", "Background", "")).value_or("");
}

void EditorCore::CloseSettings() {
    externalStore_.reset();
    internalStore_.reset();
}

// Relative paths are tried once, against the program directory: that is where the
// program's own working directory would have been when the settings were opened.
void EditorCore::ResolveWorkingDir() {
    std::string configured = SettingsPath(settings_.WorkingDir);
    if (configured.empty()) {
        // An empty setting means the program directory, counted as found, with nothing reported as
        // missing.
        settings_.WorkingDir = settings_.ProgramDir;
        settings_.WorkingDirExists = true;
        settings_.MissingWorkingDir.clear();
        return;
    }
    auto found =
        FindDirectoryNoCase(AgainstBase(settings_.ProgramDir, WithTrailingSeparator(configured)));
    settings_.WorkingDirExists = found.has_value();
    // When the directory is not found, the program directory is used in its place.
    settings_.WorkingDir = found ? WithTrailingSeparator(*found) : settings_.ProgramDir;
    // The compiled-in default folder is optional; only a folder the user named is missed.
    const bool compiledInDefault =
        internalStore_ &&
        SettingsPath(internalStore_->Value("Settings", "Working_DIR").value_or("")) == configured;
    // A missing directory is reported only when it is not the compiled-in default.
    settings_.MissingWorkingDir = found || compiledInDefault ? "" : configured;
}

void EditorCore::ResolveTxtFile() {
    std::string configured = SettingsPath(settings_.TxtFile);
    const bool named = !configured.empty();
    // Without a name, the default is Inventory.Txt in the working directory.
    if (!named) configured = settings_.WorkingDir + "Inventory.Txt";
    const std::string path = AgainstBase(settings_.ProgramDir, configured);
    auto found = FindFileNoCase(path);
    settings_.TxtExists = found.has_value();
    // A table that is not found leaves the path empty.
    settings_.TxtFile = found.value_or("");
    // Only a table the user named is missed; the working directory's default is optional.
    settings_.MissingTxtFile = named && !found ? path : "";
}

std::optional<std::string> EditorCore::SettingValue(std::string_view section,
                                                    std::string_view key) const {
    if (externalStore_)
        if (auto value = externalStore_->Value(section, key)) return value;
    if (internalStore_) return internalStore_->Value(section, key);
    return std::nullopt;
}

std::string EditorCore::ReadSettingString(std::string_view section, std::string_view key,
                                          std::string_view fallback) const {
    return SettingValue(section, key).value_or(std::string(fallback));
}

int32_t EditorCore::ReadSettingInt(std::string_view section, std::string_view key,
                                   int32_t fallback) const {
    auto value = SettingValue(section, key);
    // A missing key gives the fallback, and text that is present is passed to IniInteger with the
    // same fallback.
    return value ? IniInteger(*value, fallback) : fallback;
}

bool EditorCore::ReadSettingBool(std::string_view section, std::string_view key,
                                 bool fallback) const {
    // Any nonzero integer reads as true.
    return ReadSettingInt(section, key, fallback ? 1 : 0) != 0;
}

std::string EditorCore::OptionsFile() const {
    return OptionsFileIn(settings_.ProgramDir);
}

WriteOutcome
EditorCore::WriteExternalSettings(const std::vector<IniAssignment>& assignments) const {
    return WriteIniFile(OptionsFile(), assignments);
}

std::vector<IniAssignment> EditorCore::PathAssignments(const std::string& paletteFile,
                                                       const std::string& txtFile,
                                                       const std::string& workingDir) const {
    const std::string& home = settings_.ProgramDir;
    // The three path keys are written relative to the program directory.
    return {
        {"Settings", "Working_PLT", RelativeToProgram(home, paletteFile)},
        {"Settings", "Working_TXT", RelativeToProgram(home, txtFile)},
        {"Settings", "Working_DIR", RelativeToProgram(home, workingDir)},
    };
}

WriteOutcome EditorCore::WritePathSettings(const std::string& paletteFile,
                                           const std::string& txtFile,
                                           const std::string& workingDir) const {
    return WriteExternalSettings(PathAssignments(paletteFile, txtFile, workingDir));
}

WriteOutcome EditorCore::WriteQuitSettings(const std::string& txtFile,
                                           const std::vector<IniAssignment>& more) const {
    std::vector<IniAssignment> keys = recent_.RecentAssignments();
    auto paths = PathAssignments(settings_.PaletteFile, txtFile, settings_.WorkingDir);
    // The recent entries come first, then the path keys, then the caller's extra keys.
    keys.insert(keys.end(), paths.begin(), paths.end());
    keys.insert(keys.end(), more.begin(), more.end());
    return WriteExternalSettings(keys);
}

void EditorCore::LoadRecent() {
    recent_.LoadRecent(
        [this](std::string_view key) { return ReadSettingString("Recent", key, ""); });
}

std::optional<std::string> EditorCore::FindProgramFile(std::string_view settingsText) const {
    std::string path = SettingsPath(settingsText);
    if (path.empty()) return std::nullopt;
    // An empty setting finds nothing, and a relative path is taken against the program directory.
    return FindFile(AgainstBase(settings_.ProgramDir, path));
}

std::optional<std::string> EditorCore::FindFile(const std::string& path) const {
    // While a layout load holds the disk, look-ups are answered by the cached store.
    return layoutFiles_ ? layoutFiles_->FindFile(path) : FindFileNoCase(path);
}
