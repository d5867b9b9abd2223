#include "engine/preview/page_main.h"

#include "engine/preview/palette_loader.h"

// A configured palette that names no existing file is not an error: the compiled-in
// palette is used and the path is forgotten.
void TPage_Main::LoadPalette(bool readPaths) {
    std::string configured =
        readPaths ? ReadSettingString("Settings", "Working_PLT", "") : Settings.PaletteFile;
    Settings.PaletteFile = FindProgramFile(configured).value_or("");
    const std::string chosen = Settings.PaletteFile;
    unreadablePalette_.reset();
    if (std::string problem = LoadPaletteFile(Settings.PaletteFile, Palette); !problem.empty())
        unreadablePalette_.emplace(chosen, problem);
    BuiltInColors = BuiltInColorsUnder(Palette);
}
