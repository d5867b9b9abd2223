/*
 * Reads --palette-mode into a PaletteMode by matching the word against PaletteModeWords.
 * ReadPaletteMode first refuses --mode, which other commands use for the resolution and game, then
 * passes the work to ReadPaletteModeOption.
 */
#include "cli/pictures/palette_mode_option.h"

#include "cli/common/command_line.h"
#include "cli/common/picture_options.h"

int ReadPaletteMode(const CliCommand& command, const QCommandLineParser& parser,
                    PaletteMode& mode) {
    if (parser.isSet(QStringLiteral("mode")))
        return UsageError(command,
                          QStringLiteral("--mode is the resolution and game; the "
                                         "palette colours are chosen with --palette-mode"));
    return ReadPaletteModeOption(command, parser, mode);
}

int ReadPaletteModeOption(const CliCommand& command, const QCommandLineParser& parser,
                          PaletteMode& mode) {
    // The default is set first, so mode holds act-safe both when the option is absent and when it
    // names nothing known.
    mode = PaletteMode::ActSafe;
    if (!parser.isSet(QStringLiteral("palette-mode"))) return ExitSuccess;
    const QString word = parser.value(QStringLiteral("palette-mode"));
    for (std::size_t i = 0; i < PaletteModeWords.size(); ++i)
        if (word == QLatin1String(PaletteModeWords[i])) {
            // A word's position in PaletteModeWords is the enum's value: the third word gives
            // PaletteMode(2), so the two must keep the same order.
            mode = PaletteMode(i);
            return ExitSuccess;
        }
    return UsageError(command,
                      "--palette-mode takes " + PaletteModeNames() + ", not '" + word + "'");
}
