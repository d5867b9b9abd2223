#include "app/manual_file.h"

#include <QDir>
#include <QFileInfo>

QString FindManual(const QString& programDir, const QString& executableDir) {
    const QString name = QStringLiteral("User's Manual.pdf");
    const QString places[] = {
        QDir(programDir).filePath(name),
        QDir(programDir).filePath(QStringLiteral("Tutorials/") + name),
        QDir(executableDir).filePath(QStringLiteral(ORNIVALE_DOCS_FROM_BINARIES "/") + name),
    };
    for (const QString& place : places)
        if (QFileInfo::exists(place)) return QDir::cleanPath(place);
    return {};
}
