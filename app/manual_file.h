#pragma once

#include <QString>

// The User's Manual "Manual" opens: "User's Manual.pdf" beside the program, else in its
// Tutorials folder, else in the documentation folder of an installed program (found from
// executableDir, the folder of the running executable). Empty when there is none.
QString FindManual(const QString& programDir, const QString& executableDir);
