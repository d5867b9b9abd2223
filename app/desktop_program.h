#pragma once

#include <QString>

// Whether the desktop names a program for the type of the file at path: the default
// application xdg-mime reports, which xdg-open starts. Without xdg-mime on PATH, true: the
// desktop's own opener is left to decide.
bool DesktopHasProgramFor(const QString& path);
