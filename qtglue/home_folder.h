#pragma once

#include <QString>
#include <QStringList>

// The folder that stands for the program's own: homeOption (the value of "--home DIR")
// when given, else the environment variable ORNIVALE_HOME, else DefaultHomeFolder of the
// executable's directory and the user's "ornivale" configuration folder. Absolute and
// ending in "/".
QString HomeFolder(const QString& homeOption);

// executableDir when the user can write there (a copy unpacked anywhere); else, for an
// installed program, userConfigDir, made when missing; executableDir again when that fails.
QString DefaultHomeFolder(const QString& executableDir, const QString& userConfigDir);

// The value after "--home" in arguments, or an empty text.
QString HomeOption(const QStringList& arguments);
