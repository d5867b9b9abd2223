#pragma once

#include <QString>
#include <QStringList>

// The folder that stands for the program's own: homeOption (the value of "--home DIR")
// when given, else the environment variable ORNIVALE_HOME, else the directory of the
// executable. Absolute and ending in "/".
QString HomeFolder(const QString& homeOption);

// The value after "--home" in arguments, or an empty text.
QString HomeOption(const QStringList& arguments);
