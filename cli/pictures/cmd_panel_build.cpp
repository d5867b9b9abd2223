/*
 * Turns a painted panel picture into the panel's sprite bytes. ShowPanel and LoadShownArt fill a
 * PanelCommandState: its Art.Layout gives the size the picture must have, and its Art turns the
 * indexed picture into sprite bytes. The picture is read with a side cap, checked against the
 * layout's exact size, matched to the palette and then written to -o.
 */
#include "cli/common/output_file.h"
#include "cli/picture_usage.h"
#include "cli/pictures/cli_palette.h"
#include "cli/pictures/palette_mode_option.h"
#include "cli/pictures/panel_command.h"
#include "cli/pictures/picture_commands.h"
#include "engine/core/editor_core.h"
#include "engine/panel_art/panel_import.h"
#include "qtglue/bitmap_image.h"
#include "qtglue/picture_file.h"

namespace {

// The hint added to a too-large refusal; a 320 by 432 layout gives "the panel picture is 320 x
// 432".
std::string WantedSize(const PanelLayout& layout) {
    return "the panel picture is " + std::to_string(layout.Width) + " x " +
           std::to_string(layout.Height);
}

// Import a painted panel picture, then cut it into the sprite's own frames.
int BuildPanel(const QCommandLineParser& parser) {
    const CliCommand& self = PanelBuildCommand();
    PaletteMode mode;
    if (int code = ReadPaletteModeOption(self, parser, mode)) return code;
    PanelCommandState state;
    if (int code = ShowPanel(self, parser, state)) return code;
    // The game palette is the default. --palette replaces it only when set, because LoadCliPalette
    // alone would fall back to the compiled-in palette.
    Palette palette = state.Engine.Core->GamePalette();
    if (parser.isSet("palette"))
        if (int code = LoadCliPalette(parser, palette)) return code;
    // The art is loaded with the palette just chosen, so --palette applies to it as well.
    if (int code = LoadShownArt(state, palette)) return code;
    const std::string in = ArgumentText(parser, 0);
    // Nothing larger than a panel can be one: such a picture is refused before it is decoded.
    const PictureRead read = ReadPictureFile(in, MaxPanelSide);
    if (read.Problem == PictureRead::TooLarge)
        return CliFail(in, read.Reason + "; " + WantedSize(state.Art.Layout), ExitRefused);
    if (read.Problem != PictureRead::None) return CliFail(in, read.Reason);
    Bitmap32 painted;
    BitmapOfImage(read.Picture, painted);
    // Passing the side cap does not make a picture fit. PanelSizeRefusal compares the decoded
    // width and height with the layout and gives an empty text when they match.
    const std::string refusal =
        PanelSizeRefusal(painted.Width(), painted.Height(), state.Art.Layout);
    if (!refusal.empty()) return CliFail(in, refusal, ExitRefused);
    ColorMatcher matcher(palette, mode);
    const IndexedPicture picture = ImportPanelPicture(painted, matcher);
    return WriteOutputFile(OptionText(parser, "o"), state.Art.SpriteBytes(picture));
}

} // namespace

const CliCommand& PanelBuildCommand() {
    static const CliCommand command = Runnable(PanelBuildUsage(), BuildPanel);
    return command;
}
