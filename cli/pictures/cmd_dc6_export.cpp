#include "cli/common/output_file.h"
#include "cli/common/sprite_file.h"
#include "cli/pictures/cli_palette.h"
#include "cli/pictures/picture_commands.h"
#include "qtglue/picture_file.h"
#include "qtglue/sprite_frame_image.h"

#include <QDir>

#include <filesystem>

namespace {

// Writes one PNG per frame named STEM_dD_fF.png. Frames without pixels have no picture
// and are skipped with a note; a sprite that gives no picture at all is a failure.
int Export(const QCommandLineParser& parser) {
    const std::string file = ArgumentText(parser, 0);
    Palette palette;
    if (int code = LoadCliPalette(parser, palette)) return code;
    auto sprite = LoadSpriteFile(file);
    if (!sprite) return ExitError;
    const QDir dir(parser.value("o"));
    if (!dir.mkpath(".")) return CliFail(OptionText(parser, "o"), "cannot create the folder");
    const std::string stem = std::filesystem::path(file).stem().string();
    int written = 0;
    for (uint32_t d = 0; d < sprite->Directions(); ++d)
        for (uint32_t f = 0; f < sprite->FramesPerDirection(); ++f) {
            std::string name = stem + "_d" + std::to_string(d) + "_f" + std::to_string(f) + ".png";
            QImage picture = Dc6FramePicture(*sprite, int(d), int(f), palette);
            if (picture.isNull()) {
                CliFail(file, name + ": the frame has no pixels, not written", ExitSuccess);
                continue;
            }
            std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
            if (int code = ReportWrite(WritePictureFile(path, picture, "PNG"))) return code;
            ++written;
        }
    if (written == 0) return CliFail(file, "no frame has pixels: nothing written");
    return ExitSuccess;
}

} // namespace

const CliCommand& Dc6ExportCommand() {
    static const CliCommand command{
        .Words = "dc6 export",
        .Synopsis = "FILE -o DIR [--palette PALETTE]",
        .Summary = "Writes every frame of a sprite as a PNG file (STEM_dD_fF.png).",
        .Options = {OutputOption("DIR", "the folder to write to (created when missing)"),
                    PaletteFileOption()},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o"},
        .Run = Export,
    };
    return command;
}
