#include "engine/preview/palette_loader.h"

#include "engine/settings/resources.h"
#include "graphics/file_bytes.h"

#include <vector>

void LoadPaletteFile(std::string& fileName, TPalette& palette) {
    if (!fileName.empty()) {
        if (auto bytes = ReadFileBytes(fileName)) {
            ReadPaletteFor(fileName, *bytes, palette);
            return;
        }
        fileName.clear();
    }
    std::vector<uint8_t> builtIn;
    LoadResourceStream("Pal_0.pal", builtIn);
    ReadPalette3(builtIn, palette);
}
