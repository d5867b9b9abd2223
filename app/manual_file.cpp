/*
 * Builds three cleaned paths for the manual from the executable's folder. FindManual returns the
 * first one that exists, or an empty string when none does.
 */
#include "app/manual_file.h"

#include <QDir>
#include <QFileInfo>

QStringList ManualPlaces(const QString& executableDir) {
    const QString name = QStringLiteral("User's Manual.pdf");
    const QDir program(executableDir);
    return {
        QDir::cleanPath(program.filePath(name)),
        QDir::cleanPath(program.filePath(QStringLiteral("Tutorials/") + name)),
        QDir::cleanPath(program.filePath(QStringLiteral(ORNIVALE_DOCS_FROM_BINARIES "/") + name))};
}

QString FindManual(const QString& executableDir) {
    for (const QString& place : ManualPlaces(executableDir))
        if (QFileInfo::exists(place)) return place;
    return {};
}
