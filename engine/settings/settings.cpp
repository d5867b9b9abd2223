/*
 * Builds the starting Settings record from the program directory and checks for Options.ini there.
 */
#include "engine/settings/settings.h"

#include "engine/settings/paths.h"

#include <filesystem>

std::string OptionsFileIn(const std::string& programDir) {
    std::string path = WithTrailingSeparator(programDir) + "Options.ini";
    return FindFileNoCase(path).value_or(path);
}

Settings MakeSettings(const std::string& programDir) {
    std::error_code error;
    // If absolute() fails, the given text is kept as it is. Otherwise the path is normalised, so
    // "a/./b/../" becomes "a/" under the current directory, before the trailing separator is
    // added.
    std::filesystem::path dir = std::filesystem::absolute(programDir, error);
    Settings settings;
    settings.ProgramDir =
        WithTrailingSeparator((error ? programDir : dir.lexically_normal().string()));
    settings.IniExists = FindFileNoCase(settings.ProgramDir + "Options.ini").has_value();
    return settings;
}
