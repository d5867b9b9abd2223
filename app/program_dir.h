#pragma once

#include <QString>
#include <QStringList>

// The folder that stands for the program's own: "--home DIR", else the environment variable
// ORNIVALE_HOME, else the directory of the executable. It always ends in "/".
QString ProgramDir(const QStringList& arguments);
