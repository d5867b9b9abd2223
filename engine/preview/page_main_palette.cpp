#include "engine/preview/page_main.h"

#include "engine/preview/palette_loader.h"

// A configured palette that names no existing file is not an error: the compiled-in
// palette is used and the path is forgotten.
void TPage_Main::LoadPalette(bool readPaths) {
    std::string configured =
        readPaths ? ReadSettingString("Settings", "Working_PLT", "") : Settings.PaletteFile;
    Settings.PaletteFile = FindProgramFile(configured).value_or("");
    LoadPaletteFile(Settings.PaletteFile, Palette);
    BuiltInColors = BuiltInColorsUnder(Palette);
}
