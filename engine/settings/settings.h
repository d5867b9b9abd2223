#pragma once

#include <string>

// The engine's current paths. Directories end in a separator; an empty TxtFile means the
// compiled-in expansion table, an empty PaletteFile the compiled-in palette.
struct Settings {
    std::string ProgramDir;
    std::string WorkingDir;
    std::string TxtFile;
    bool IniExists = false;
    bool WorkingDirExists = false;
    bool TxtExists = false;
    std::string PaletteFile;
    // The configured working directory when it does not exist (WorkingDir is then
    // ProgramDir), else empty.
    std::string MissingWorkingDir;
    // The table the settings name when no file is there (TxtFile is then empty), else empty.
    std::string MissingTxtFile;
};

// A fresh record for the program directory: ProgramDir made absolute with a trailing "/",
// IniExists from ProgramDir + "Options.ini" (letter case resolved); the paths empty.
Settings MakeSettings(const std::string& programDir);

// Options.ini in programDir with its letter case as found on disk, or "Options.ini" there.
std::string OptionsFileIn(const std::string& programDir);
