/*
 * Describes dc6 export, dc6 import and resources sheet for help and parsing. Import's upper
 * argument count is DC6_MaxCount, so the number of input pictures the parser accepts follows the
 * sprite type's constant. The summary gives that limit as 256.
 */
#include "cli/common/picture_options.h"
#include "cli/picture_usage.h"
#include "graphics/dc6_types.h"

namespace {

// --offset, the old spelling of --frame-offset, still read but not shown: --offset is table
// copy's shift between resolutions.
QCommandLineOption OldFrameOffsetOption() {
    // Takes an X,Y value like --frame-offset. Hidden from help, so only --frame-offset is shown
    // for the frame offset.
    QCommandLineOption option(QStringLiteral("offset"), QString(), QStringLiteral("X,Y"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

// Exactly one input sprite, with -o naming the folder the frame files go into.
CliCommand Dc6ExportUsage() {
    return {
        .Words = "dc6 export",
        .Synopsis = "FILE -o DIR [--palette FILE]",
        .Summary = "Writes every frame of a sprite as a PNG file (STEM_dD_fF.png).",
        .Example = "ornivale-cli dc6 export invchar6.dc6 -o frames --palette pal.dat",
        .Options = {OutputOption("DIR", "the folder to write to (created when missing)"),
                    PaletteFileOption("the compiled-in one")},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o"},
    };
}

// WithPaletteModeOptions adds --palette-mode and a hidden --mode, and OldFrameOffsetOption adds a
// hidden --offset. So both old spellings parse while the help shows neither.
CliCommand Dc6ImportUsage() {
    return {
        .Words = "dc6 import",
        .Synopsis = "IN.png... -o OUT.dc6 [--palette FILE] "
                    "[--palette-mode non-safe|act-safe|palette-safe] [--frame-offset X,Y]",
        .Summary = "Makes a one-direction sprite of up to 256 pictures, one frame each.",
        .Example = "ornivale-cli dc6 import f0.png f1.png -o cursor.dc6 --frame-offset 0,32",
        .Options = WithPaletteModeOptions(
            {OutputOption("OUT.dc6", "the sprite to write"),
             PaletteFileOption("the compiled-in one"),
             QCommandLineOption("frame-offset", "the offset of every frame", "X,Y"),
             OldFrameOffsetOption()}),
        .MinArguments = 1,
        .MaxArguments = qsizetype(DC6_MaxCount),
        .Required = {"o"},
    };
}

// Takes no arguments; only -o, which is required.
CliCommand ResourcesSheetUsage() {
    return {
        .Words = "resources sheet",
        .Synopsis = "-o FILE.png",
        .Summary = "Draws every compiled-in picture with its name on one contact sheet.",
        .Example = "ornivale-cli resources sheet -o sheet.png",
        .Options = {OutputOption("FILE.png", "the picture to write")},
        .Required = {"o"},
    };
}
