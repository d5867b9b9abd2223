#pragma once

#include <QString>
#include <QStringList>

// The places "Manual" looks for "User's Manual.pdf", in order: beside the program (the
// build puts it beside the editor), its Tutorials folder, and the documentation folder of an
// installed program, all found from executableDir, the running executable's folder. The home
// folder of the settings plays no part: the manual ships with the program.
QStringList ManualPlaces(const QString& executableDir);

// The first of ManualPlaces that exists, or an empty text.
QString FindManual(const QString& executableDir);
