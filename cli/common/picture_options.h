#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <array>

// The options the picture commands share, described here so that ornivale-cli can print
// their help without the program that runs them.

// --home: the folder that holds Options.ini.
QCommandLineOption HomeFolderOption();

// --palette FILE: a palette file to use instead of fallback ("the compiled-in one").
QCommandLineOption PaletteFileOption(const QString& fallback);

// The --palette-mode words, in the order of PaletteMode, and them joined by '|'.
inline constexpr std::array<const char*, 3> PaletteModeWords = {"non-safe", "act-safe",
                                                                "palette-safe"};
QString PaletteModeNames();

// --palette-mode alone, for commands whose --mode is the resolution and game.
QCommandLineOption PaletteModeOption();

// options with --palette-mode after them, and a --mode hidden from the help that only
// points to it: --mode names the resolution and game, as in render.
QList<QCommandLineOption> WithPaletteModeOptions(QList<QCommandLineOption> options);

// --mode: the resolution and game a panel is shown at.
QCommandLineOption ViewModeOption();

// --home, --row and --mode, which every panel command takes, with the command's own.
QList<QCommandLineOption> WithPanelViewOptions(QList<QCommandLineOption> options);
