#include "cli/common/command_line.h"
#include "cli/common/sprite_file.h"
#include "cli/pictures/cli_palette.h"
#include "cli/pictures/gui_application.h"
#include "cli/pictures/palette_mode_option.h"
#include "cli/pictures/picture_commands.h"
#include "engine/border/border_import.h"
#include "engine/border/border_sprite.h"
#include "engine/border/border_view.h"
#include "engine/core/editor_core.h"
#include "qtglue/bitmap_image.h"
#include "qtglue/home_folder.h"
#include "qtglue/picture_file.h"
#include "qtglue/qt_text_hook.h"

#include <QDir>

#include <optional>

namespace {

// The program's texts break lines with CR LF; a command-line message is one line.
std::string OneLine(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, " ");
    return text;
}

int WriteExport(const std::string& path, const Bitmap32& border) {
    QtTextHook text(BorderTextFont());
    const std::string problem = WriteBitmapPicture(path, MakeExportPicture(border, &text));
    return problem.empty() ? int(ExitSuccess) : CliFail("", problem);
}

// Import, then Save DC6.
int Build(const QCommandLineParser& parser) {
    const std::string in = ArgumentText(parser, 0);
    PaletteMode mode;
    if (int code = ReadPaletteMode(BorderBuildCommand(), parser, mode)) return code;
    Palette palette;
    if (int code = LoadCliPalette(parser, palette)) return code;
    const PictureRead read = ReadPictureFile(in);
    if (read.Problem != PictureRead::None) return CliFail(in, read.Reason);
    Bitmap32 loaded;
    BitmapOfImage(read.Picture, loaded);
    const std::string refusal = BorderSizeRefusal(loaded.Width(), loaded.Height());
    if (!refusal.empty()) return CliFail(in, OneLine(refusal), ExitRefused);
    ColorMatcher matcher(palette, mode);
    const Bitmap32 border =
        ImportBorderPicture(loaded, parser.isSet("convert") ? &matcher : nullptr);
    try {
        BuildBorderSprite(border, matcher).SaveToFile(OptionText(parser, "o"), false);
    } catch (const std::exception& error) {
        return CliFail("", error.what());
    }
    return ExitSuccess;
}

// Open DC6, and the border picture with transparent pixels of alpha 0.
int Show(const QCommandLineParser& parser) {
    const std::string in = ArgumentText(parser, 0);
    Palette palette;
    if (int code = LoadCliPalette(parser, palette)) return code;
    const auto sprite = LoadSpriteFile(in);
    if (!sprite) return ExitError;
    Bitmap32 border;
    if (!BorderFromSprite(*sprite, palette, border))
        return CliFail(in, OneLine(BorderFewFramesText), ExitRefused);
    const std::string problem =
        WritePictureFile(OptionText(parser, "o"), ImageOfBitmap(OpaqueBorderPixels(border)), "PNG");
    return problem.empty() ? int(ExitSuccess) : CliFail("", problem);
}

int Template(const QCommandLineParser& parser) {
    return WriteExport(OptionText(parser, "o"), EmptyBorderPicture());
}

// Boxes the engine would show become one-line notes.
class NotePrompt : public IPrompt {
public:
    PromptButton Show(const PromptRequest& request) override {
        CliFail(request.Title, OneLine(request.Text));
        return PromptButton::Cancel;
    }
};

// Open from project in an 800x600 mode, then Export.
int Export(const QCommandLineParser& parser) {
    const QString mode = parser.isSet("mode") ? parser.value("mode") : "800e";
    if (mode != "800e" && mode != "800c")
        return UsageError(BorderExportCommand(), "--mode takes 800e or 800c");
    const QString home = HomeFolder(parser.value("home"));
    if (!QDir(home).exists())
        return CliFail(home.toStdString(), "no such folder (from --home or ORNIVALE_HOME)");
    NotePrompt prompt;
    EditorCore engine(prompt);
    engine.SetProgramDir(home.toStdString());
    engine.OpenSettings(true);
    engine.LoadPalette(true);
    engine.LoadLayouts();
    engine.SetLowRes(false);
    engine.SetClassic(mode == "800c");
    return WriteExport(OptionText(parser, "o"), BorderFromProject(engine));
}

QCommandLineOption PictureOutput() {
    return OutputOption("OUT.(bmp|png)", "the picture to write, PNG or BMP by its extension");
}

} // namespace

const CliCommand& BorderBuildCommand() {
    static const CliCommand command{
        .Words = "border build",
        .Synopsis = "IN.(bmp|png) -o OUT.dc6 [--palette PALETTE] "
                    "[--palette-mode non-safe|act-safe|palette-safe] [--convert]",
        .Summary = "Makes the ten-frame screen border sprite from an 820x620 or 800x600 picture.",
        .Options = WithPaletteModeOptions(
            {OutputOption("OUT.dc6", "the sprite to write"), PaletteFileOption(),
             QCommandLineOption("convert", "matches colours on import, so pixels that match "
                                           "black become transparent")}),
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o"},
        .Run = Build,
    };
    return command;
}

const CliCommand& BorderShowCommand() {
    static const CliCommand command{
        .Words = "border show",
        .Synopsis = "IN.dc6 -o OUT.png [--palette PALETTE]",
        .Summary = "Draws a border sprite as the 820x620 border picture.",
        .Options = {OutputOption("OUT.png", "the picture to write"), PaletteFileOption()},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o"},
        .Run = Show,
    };
    return command;
}

const CliCommand& BorderTemplateCommand() {
    static const CliCommand command{
        .Words = "border template",
        .Synopsis = "-o OUT.(bmp|png)",
        .Summary = "Writes the blank border template to paint on.",
        .Options = {PictureOutput()},
        .Required = {"o"},
        .Run = Template,
        .StartApplication = StartGuiApplication,
    };
    return command;
}

const CliCommand& BorderExportCommand() {
    static const CliCommand command{
        .Words = "border export",
        .Synopsis = "[--home DIR] [--mode 800e|800c] -o OUT.(bmp|png)",
        .Summary = "Writes the border the preview shows as a picture to paint on.",
        .Options = {PictureOutput(),
                    QCommandLineOption("home",
                                       "the folder that holds Options.ini (else ORNIVALE_HOME, "
                                       "else the program's folder)",
                                       "DIR"),
                    QCommandLineOption("mode", "the game at 800x600 (default 800e)", "800e|800c")},
        .Required = {"o"},
        .Run = Export,
        .StartApplication = StartGuiApplication,
    };
    return command;
}
