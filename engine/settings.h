#pragma once

#include <string>

// The engine's current paths. Directories end in a separator; an empty TxtFile means the
// compiled-in expansion table, an empty PaletteFile the compiled-in palette.
struct TSettings {
    std::string ProgramDir;
    std::string WorkingDir;
    std::string TxtFile;
    bool IniExists = false;
    bool WorkingDirExists = false;
    bool TxtExists = false;
    std::string PaletteFile;
};
