#include "engine/core/editor_core.h"

#include "engine/preview/palette_loader.h"

// A configured palette that names no existing file is not an error: the compiled-in
// palette is used and the path is forgotten.
void EditorCore::LoadPalette(bool readPaths) {
    std::string configured =
        readPaths ? ReadSettingString("Settings", "Working_PLT", "") : settings_.PaletteFile;
    settings_.PaletteFile = FindProgramFile(configured).value_or("");
    const std::string chosen = settings_.PaletteFile;
    unreadablePalette_.reset();
    if (std::string problem = LoadPaletteFile(settings_.PaletteFile, palette_); !problem.empty())
        unreadablePalette_.emplace(chosen, problem);
    builtInColors_ = BuiltInColorsUnder(palette_);
}

void EditorCore::UsePalette(const Palette& colors) {
    palette_ = colors;
    builtInColors_ = BuiltInColorsUnder(palette_);
}
