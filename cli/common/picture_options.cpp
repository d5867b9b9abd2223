/*
 * Builds the option descriptions that the picture commands share, so their help can be printed
 * from the option objects alone. Each With... helper takes a command's own options by value and
 * appends the shared ones after them. So in the help, a command's own options come first and the
 * shared ones follow in a fixed order.
 */
#include "cli/common/picture_options.h"

#include "cli/common/row_option.h"

#include <QStringList>

QCommandLineOption HomeFolderOption() {
    return {QStringLiteral("home"),
            QStringLiteral("the folder that holds Options.ini (else ORNIVALE_HOME, else "
                           "Options.ini beside the program when the user can write it, else "
                           "~/.config/ornivale)"),
            QStringLiteral("DIR")};
}

QCommandLineOption PaletteFileOption(const QString& fallback) {
    return {QStringLiteral("palette"),
            QStringLiteral("a .dat or .PL2 palette instead of ") + fallback,
            QStringLiteral("FILE")};
}

// Joins PaletteModeWords in array order with '|', giving "non-safe|act-safe|palette-safe". That
// string serves as the value name shown after --palette-mode.
QString PaletteModeNames() {
    QStringList names;
    for (const char* word : PaletteModeWords)
        names << QLatin1String(word);
    return names.join(QLatin1Char('|'));
}

QCommandLineOption PaletteModeOption() {
    return {QStringLiteral("palette-mode"),
            QStringLiteral("the palette colours matched: all, the first 225 (default) or the "
                           "first 33"),
            PaletteModeNames()};
}

// misnamed takes a value named MODE, so a "--mode WORD" given to these commands parses as a known
// option rather than an unknown one. HiddenFromHelp keeps it out of the listed options, which show
// only --palette-mode.
QList<QCommandLineOption> WithPaletteModeOptions(QList<QCommandLineOption> options) {
    QCommandLineOption misnamed(QStringLiteral("mode"), QString(), QStringLiteral("MODE"));
    misnamed.setFlags(QCommandLineOption::HiddenFromHelp);
    return options << PaletteModeOption() << misnamed;
}

QCommandLineOption ViewModeOption() {
    return {QStringLiteral("mode"),
            QStringLiteral("resolution and game (default 640e below row 16, else 800e)"),
            QStringLiteral("640c|640e|800c|800e")};
}

// The shared options go after the command's own, in the order --home, --row, --mode. The row
// option's role text is the same for every panel command.
QList<QCommandLineOption> WithPanelViewOptions(QList<QCommandLineOption> options) {
    return options << HomeFolderOption() << RowOption("row", "the row whose panel art it is")
                   << ViewModeOption();
}
