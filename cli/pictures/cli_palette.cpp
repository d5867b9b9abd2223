#include "cli/pictures/cli_palette.h"

#include "base/file_bytes.h"
#include "cli/common/command.h"
#include "engine/preview/palette_loader.h"

#include <QFileInfo>

namespace {

// A three-byte palette holds 256 entries of 3 bytes, a PL2 palette starts with 256 of 4.
std::size_t PaletteBytesNeeded(const std::string& path) {
    const bool pl2 = QFileInfo(QString::fromStdString(path))
                         .suffix()
                         .compare(QLatin1String("pl2"), Qt::CaseInsensitive) == 0;
    return 256 * (pl2 ? 4 : 3);
}

} // namespace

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
    // A shorter file would leave colours black and transparent without a word.
    if (const std::size_t needed = PaletteBytesNeeded(path); read.Bytes->size() < needed)
        return CliFail(path, "not a palette: the file has " + std::to_string(read.Bytes->size()) +
                                 " bytes, where a palette of this kind has at least " +
                                 std::to_string(needed));
    ReadPaletteFor(path, *read.Bytes, palette);
    return 0;
}
