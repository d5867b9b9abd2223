/*
 * Finds the palette by normalizing the working directory, matching its last folders against the
 * expected ui names, then searching the remaining root for the palette file without regard to
 * case.
 */
#include "engine/settings/game_palette.h"

#include "engine/settings/paths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace {

bool SameName(const std::filesystem::path& component, std::string_view name) {
    const std::string text = component.string();
    return std::equal(text.begin(), text.end(), name.begin(), name.end(), [](char a, char b) {
        // Only a is lowered, so name must already be lowercase; every tail name passed below is.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// The folder holding "data" when folder's last components are the given names.
std::optional<std::filesystem::path> TreeRoot(std::filesystem::path folder,
                                              std::initializer_list<std::string_view> tail) {
    for (auto name = std::rbegin(tail); name != std::rend(tail); ++name) {
        if (!folder.has_relative_path() || !SameName(folder.filename(), *name)) return std::nullopt;
        folder = folder.parent_path();
    }
    return folder;
}

} // namespace

std::optional<std::string> GamePaletteFor(const std::string& workingDir) {
    std::filesystem::path folder = std::filesystem::path(SettingsPath(workingDir));
    // A trailing separator leaves an empty filename; stepping to the parent makes the last real
    // folder the first one compared.
    if (!folder.has_filename()) folder = folder.parent_path();
    auto root = TreeRoot(folder, {"data", "global", "ui", "panel"});
    if (!root) root = TreeRoot(folder, {"data", "global", "ui"});
    if (!root) return std::nullopt;
    return FindFileNoCase((*root / "data/global/palette/ACT1/pal.dat").string());
}
