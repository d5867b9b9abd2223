#include "cli/pictures/cli_palette.h"

#include "base/file_bytes.h"
#include "cli/common/command.h"
#include "engine/preview/palette_loader.h"

QCommandLineOption PaletteFileOption() {
    return {"palette", "a .dat or .PL2 palette instead of the compiled-in one", "PALETTE"};
}

int LoadCliPalette(const QCommandLineParser& parser, Palette& palette) {
    const std::string path = OptionText(parser, "palette");
    if (path.empty()) {
        std::string builtIn;
        LoadPaletteFile(builtIn, palette);
        return 0;
    }
    // Unlike the editor, a palette named on the command line must exist: falling back
    // silently would export or match with colours the user did not ask for.
    auto read = ReadFileOrReason(path);
    if (!read.Bytes) return CliFail(path, "cannot read palette file: " + read.Reason);
    ReadPaletteFor(path, *read.Bytes, palette);
    return 0;
}
