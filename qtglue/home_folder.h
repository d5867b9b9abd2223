#pragma once

#include <QString>

// The folder that holds Options.ini and against which relative settings paths are read:
// homeOption (the value of "--home DIR") when given, else the environment variable
// ORNIVALE_HOME, else DefaultHomeFolder of programDir and the user's "ornivale"
// configuration folder ($XDG_CONFIG_HOME/ornivale, else ~/.config/ornivale). Absolute and
// ending in "/".
QString HomeFolder(const QString& homeOption, const QString& programDir);

// HomeFolder with the running executable's folder as the program's.
QString HomeFolder(const QString& homeOption);

// programDir when an Options.ini the user can write lies there (a portable folder);
// otherwise userConfigDir, made when missing; programDir again when it cannot be made.
QString DefaultHomeFolder(const QString& programDir, const QString& userConfigDir);
