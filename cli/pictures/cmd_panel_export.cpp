/*
 * Writes the panel's art in the game palette's colours to -o and, with --guides, a second picture
 * of guides for painting it; both are written by WritePictures.
 */
#include "cli/common/command_line.h"
#include "cli/picture_usage.h"
#include "cli/pictures/panel_command.h"
#include "cli/pictures/picture_commands.h"
#include "engine/core/editor_core.h"
#include "engine/panel_art/panel_guides.h"

namespace {

// The panel picture in the colours the preview shows, and the guides for painting it.
int ExportPanel(const QCommandLineParser& parser) {
    const CliCommand& self = PanelExportCommand();
    // The clash is refused before ShowPanel starts the engine; it compares the two option texts as
    // given.
    if (parser.isSet("guides") && parser.value("guides") == parser.value("o"))
        return UsageError(self, "--guides must name another file than -o");
    PanelCommandState state;
    if (int code = ShowPanel(self, parser, state)) return code;
    const EditorCore& main = *state.Engine.Core;
    if (int code = LoadShownArt(state, main.GamePalette())) return code;
    std::vector<std::pair<std::string, Bitmap32>> pictures = {
        {OptionText(parser, "o"), ColorsOf(state.Art.Picture, main.GamePalette())}};
    if (parser.isSet("guides"))
        pictures.emplace_back(
            OptionText(parser, "guides"),
            PanelGuides(main.Table().Rows[std::size_t(state.Row)], state.Art.Layout));
    return WritePictures(pictures);
}

} // namespace

const CliCommand& PanelExportCommand() {
    static const CliCommand command = Runnable(PanelExportUsage(), ExportPanel);
    return command;
}
