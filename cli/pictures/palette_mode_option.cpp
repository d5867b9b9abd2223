#include "cli/pictures/palette_mode_option.h"

#include "cli/common/command_line.h"

#include <array>

namespace {

// The words in the order of PaletteMode.
constexpr std::array<const char*, 3> PaletteModeWords = {"non-safe", "act-safe", "palette-safe"};

QString ModeNames() {
    QStringList names;
    for (const char* word : PaletteModeWords)
        names << QLatin1String(word);
    return names.join(QLatin1Char('|'));
}

} // namespace

QCommandLineOption PaletteModeOption() {
    return {QStringLiteral("palette-mode"),
            QStringLiteral("the palette colours matched: all, the first 225 (default) or the "
                           "first 33"),
            ModeNames()};
}

QList<QCommandLineOption> WithPaletteModeOptions(QList<QCommandLineOption> options) {
    QCommandLineOption misnamed(QStringLiteral("mode"), QString(), QStringLiteral("MODE"));
    misnamed.setFlags(QCommandLineOption::HiddenFromHelp);
    return options << PaletteModeOption() << misnamed;
}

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
    mode = PaletteMode::ActSafe;
    if (!parser.isSet(QStringLiteral("palette-mode"))) return ExitSuccess;
    const QString word = parser.value(QStringLiteral("palette-mode"));
    for (std::size_t i = 0; i < PaletteModeWords.size(); ++i)
        if (word == QLatin1String(PaletteModeWords[i])) {
            mode = PaletteMode(i);
            return ExitSuccess;
        }
    return UsageError(command, "--palette-mode takes " + ModeNames() + ", not '" + word + "'");
}
