/*
 * Four border commands live here, each built once as a Runnable and kept in a function-local
 * static. Build imports a painted picture, matches its colours to a palette and saves a border
 * sprite (DC6). Show decodes such a sprite back to a PNG. Template writes the empty border
 * picture. Export draws the border the engine lays out for the project in an 800x600 mode.
 * Template and export write through WriteExport, which draws text with a Qt font hook, so only
 * those two commands are given StartGuiApplication.
 */
#include "cli/common/command_line.h"
#include "cli/common/output_file.h"
#include "cli/common/sprite_file.h"
#include "cli/picture_usage.h"
#include "cli/pictures/cli_palette.h"
#include "cli/pictures/command_engine.h"
#include "cli/pictures/gui_application.h"
#include "cli/pictures/palette_mode_option.h"
#include "cli/pictures/picture_commands.h"
#include "engine/border/border_import.h"
#include "engine/border/border_sprite.h"
#include "engine/border/border_view.h"
#include "qtglue/bitmap_image.h"
#include "qtglue/picture_file.h"
#include "qtglue/qt_text_hook.h"

namespace {

// The text hook is a local, so it lives only while the export picture is made and written. The
// picture's text is drawn in the border text font.
int WriteExport(const std::string& path, const Bitmap32& border) {
    QtTextHook text(BorderTextFont());
    return ReportWrite(path, WriteBitmapPicture(path, MakeExportPicture(border, &text)));
}

// Import, then Save DC6.
int BuildBorder(const QCommandLineParser& parser) {
    const std::string in = ArgumentText(parser, 0);
    PaletteMode mode;
    // A bad palette mode is refused before the palette file is read or the picture opened.
    if (int code = ReadPaletteMode(BorderBuildCommand(), parser, mode)) return code;
    Palette palette;
    if (int code = LoadCliPalette(parser, palette)) return code;
    // A picture of any other size is refused from its header, however large it claims to be.
    const PictureRead read = ReadPictureFile(in, BorderSizeRefusal);
    // A wrong size is refused from the header as one line with ExitRefused. Other read problems go
    // to CliFail without an exit code of their own.
    if (read.Problem == PictureRead::WrongSize)
        return CliFail(in, OneLine(read.Reason), ExitRefused);
    if (read.Problem != PictureRead::None) return CliFail(in, read.Reason);
    Bitmap32 loaded;
    BitmapOfImage(read.Picture, loaded);
    // The matcher is built even without --convert, because BuildBorderSprite takes it in every
    // case. The import gets it only when --convert is set.
    ColorMatcher matcher(palette, mode);
    const Bitmap32 border =
        ImportBorderPicture(loaded, parser.isSet("convert") ? &matcher : nullptr);
    return WriteOutputFile(OptionText(parser, "o"),
                           BuildBorderSprite(border, matcher).SaveToStream(false));
}

// Open DC6, and the border picture with transparent pixels of alpha 0.
int Show(const QCommandLineParser& parser) {
    const std::string in = ArgumentText(parser, 0);
    Palette palette;
    if (int code = LoadCliPalette(parser, palette)) return code;
    const auto sprite = LoadSpriteFile(in);
    // Nothing is printed here when the sprite cannot be loaded; only ExitError is returned.
    if (!sprite) return ExitError;
    Bitmap32 border;
    // A sprite that yields no border is reported with BorderFewFramesText as a refusal, not as an
    // error.
    if (!BorderFromSprite(*sprite, palette, border))
        return CliFail(in, OneLine(BorderFewFramesText), ExitRefused);
    const std::string out = OptionText(parser, "o");
    return ReportWrite(out,
                       WritePictureFile(out, ImageOfBitmap(OpaqueBorderPixels(border)), "PNG"));
}

int Template(const QCommandLineParser& parser) {
    return WriteExport(OptionText(parser, "o"), EmptyBorderPicture());
}

// Open from project in an 800x600 mode, then Export.
int ExportBorder(const QCommandLineParser& parser) {
    // --mode defaults to 800e. LayoutMode runs 640c, 640e, 800c, 800e, so anything below m800c is
    // a 640 mode and is refused.
    const auto mode = LayoutModeOf(parser.isSet("mode") ? parser.value("mode") : "800e");
    if (!mode || *mode < LayoutMode::m800c)
        return UsageError(BorderExportCommand(), "--mode takes 800e or 800c");
    CommandEngine engine = StartEngine(parser);
    if (!engine.Core) return engine.Exit;
    // The engine is put in the chosen mode before the border is taken from the project: not low
    // resolution, and classic only for 800c.
    engine.Core->SetLowRes(false);
    engine.Core->SetClassic(*mode == LayoutMode::m800c);
    return WriteExport(OptionText(parser, "o"), BorderFromProject(*engine.Core));
}

} // namespace

// The command is made on the first call and returned by reference afterwards, so every caller
// shares one object.
const CliCommand& BorderBuildCommand() {
    static const CliCommand command = Runnable(BorderBuildUsage(), BuildBorder);
    return command;
}

const CliCommand& BorderShowCommand() {
    static const CliCommand command = Runnable(BorderShowUsage(), Show);
    return command;
}

const CliCommand& BorderTemplateCommand() {
    static const CliCommand command =
        Runnable(BorderTemplateUsage(), Template, StartGuiApplication);
    return command;
}

const CliCommand& BorderExportCommand() {
    static const CliCommand command =
        Runnable(BorderExportUsage(), ExportBorder, StartGuiApplication);
    return command;
}
