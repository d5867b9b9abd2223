/*
 * Builds a one-direction DC6 sprite from the picture files named on the command line, one frame
 * per file, and writes it to -o. The palette mode and frame offset are checked first, then the
 * palette is loaded. Each picture is then read and colour-matched into a frame. The first picture
 * that fails ends the command before anything is written, and every frame gets the same offset.
 */
#include "cli/common/command_line.h"
#include "cli/common/output_file.h"
#include "cli/picture_usage.h"
#include "cli/pictures/cli_palette.h"
#include "cli/pictures/palette_mode_option.h"
#include "cli/pictures/picture_commands.h"
#include "engine/document/parse.h"
#include "graphics/dc6_decoder.h"
#include "qtglue/picture_file.h"
#include "qtglue/sprite_frame_image.h"

#include <optional>
#include <utility>

namespace {

// One frame from a picture, its colours matched among palette indices 0..limit. Returns 0
// or the exit code.
int ReadFrame(const std::string& file, const Palette& palette, int limit, ByteMap& map) {
    // A picture over DC6_MaxCount is refused with ExitRefused and a note naming the largest DC6
    // frame; any other problem exits with ExitError.
    PictureRead read = ReadPictureFile(file, int(DC6_MaxCount));
    if (read.Problem != PictureRead::None)
        return CliFail(file,
                       read.Reason +
                           (read.Problem == PictureRead::TooLarge ? ", the largest DC6 frame" : ""),
                       read.Problem == PictureRead::TooLarge ? ExitRefused : ExitError);
    // Colours are matched only among indices 0..limit, and the limit comes from the palette mode.
    map = FrameMapOfPicture(read.Picture, palette, limit);
    return ExitSuccess;
}

int Import(const QCommandLineParser& parser) {
    const CliCommand& self = Dc6ImportCommand();
    PaletteMode mode;
    if (int code = ReadPaletteMode(self, parser, mode)) return code;
    // --offset is the old spelling, kept for the scripts that use it.
    const QString name = parser.isSet("offset") ? "offset" : "frame-offset";
    // Without either option the offset is 0,0. A value that is not a strict pair leaves it empty,
    // and the usage error names whichever spelling was used.
    std::optional<std::pair<int32_t, int32_t>> offset = std::pair{0, 0};
    if (parser.isSet(name)) offset = StrictToIntPair(OptionText(parser, name));
    if (!offset) return UsageError(self, "--" + name + " takes X,Y, e.g. --" + name + " -10,40");
    Palette palette;
    if (int code = LoadCliPalette(parser, palette)) return code;

    Dc6Decoder sprite;
    // One direction is made first. Each picture is then appended at index FramesPerDirection, so
    // frames keep the argument order: the third file becomes frame 2.
    sprite.InsertDirections(0, 1);
    for (const QString& file : parser.positionalArguments()) {
        ByteMap map;
        if (int code = ReadFrame(file.toStdString(), palette, PaletteModeLimit(mode), map))
            return code;
        int32_t at = int32_t(sprite.FramesPerDirection());
        sprite.InsertFrames(map, at, 1);
        // The header is reached only after InsertFrames, since the frame at index at exists only
        // then.
        sprite.FrameHeader(0, at)->OffsetX = offset->first;
        sprite.FrameHeader(0, at)->OffsetY = offset->second;
    }
    return WriteOutputFile(OptionText(parser, "o"), sprite.SaveToStream(false));
}

} // namespace

const CliCommand& Dc6ImportCommand() {
    static const CliCommand command = Runnable(Dc6ImportUsage(), Import);
    return command;
}
