/*
 * Describes the four border commands for help and parsing: words, synopsis, summary, example,
 * options, argument counts and required options. Build and show take exactly one input file.
 * Template and export set no argument counts and name everything through options. All four require
 * o.
 */
#include "cli/common/picture_options.h"
#include "cli/picture_usage.h"

namespace {

// The -o option of template and export, whose value name shows both picture extensions.
QCommandLineOption PictureOutput() {
    return OutputOption("OUT.(bmp|png)", "the picture to write, PNG or BMP by its extension");
}

} // namespace

// The palette options pass through WithPaletteModeOptions, so --palette-mode is listed and the
// hidden --mode is also accepted. --convert takes no value.
CliCommand BorderBuildUsage() {
    return {
        .Words = "border build",
        .Synopsis = "IN.(bmp|png) -o OUT.dc6 [--palette FILE] "
                    "[--palette-mode non-safe|act-safe|palette-safe] [--convert]",
        .Summary = "Makes the ten-frame screen border sprite from an 820x620 or 800x600 picture.",
        .Example = "ornivale-cli border build border.png -o 800BorderFrame.dc6 --convert",
        .Options = WithPaletteModeOptions(
            {OutputOption("OUT.dc6", "the sprite to write"),
             PaletteFileOption("the compiled-in one"),
             QCommandLineOption("convert", "matches colours on import, so pixels that match "
                                           "black become transparent")}),
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o"},
    };
}

// Show takes a palette file but no palette mode, since it only draws the sprite.
CliCommand BorderShowUsage() {
    return {
        .Words = "border show",
        .Synopsis = "IN.dc6 -o OUT.png [--palette FILE]",
        .Summary = "Draws a border sprite as the 820x620 border picture.",
        .Example = "ornivale-cli border show 800BorderFrame.dc6 -o border.png",
        .Options = {OutputOption("OUT.png", "the picture to write"),
                    PaletteFileOption("the compiled-in one")},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o"},
    };
}

CliCommand BorderTemplateUsage() {
    return {
        .Words = "border template",
        .Synopsis = "-o OUT.(bmp|png)",
        .Summary = "Writes the blank border template to paint on.",
        .Example = "ornivale-cli border template -o template.png",
        .Options = {PictureOutput()},
        .Required = {"o"},
    };
}

// Its --mode is its own option, offering only the two 800x600 values, not ViewModeOption's four;
// --home is the shared one.
CliCommand BorderExportUsage() {
    return {
        .Words = "border export",
        .Synopsis = "[--home DIR] [--mode 800e|800c] -o OUT.(bmp|png)",
        .Summary = "Writes the border the preview shows as a picture to paint on.",
        .Example = "ornivale-cli border export --home ~/mods/mymod --mode 800c -o border.png",
        .Options = {PictureOutput(), HomeFolderOption(),
                    QCommandLineOption("mode", "the game at 800x600 (default 800e)", "800e|800c")},
        .Required = {"o"},
    };
}
