#include "qtglue/home_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace {

QString WithSeparator(const QString& folder) {
    QString absolute = QDir(folder).absolutePath();
    return absolute.endsWith(QLatin1Char('/')) ? absolute : absolute + QLatin1Char('/');
}

// Settings written by Windows users may spell the file "OPTIONS.INI".
bool HasWritableOptions(const QString& folder) {
    const QFileInfoList found =
        QDir(folder).entryInfoList({QStringLiteral("Options.ini")}, QDir::Files);
    return std::any_of(found.begin(), found.end(),
                       [](const QFileInfo& file) { return file.isWritable(); });
}

} // namespace

QString HomeFolder(const QString& homeOption, const QString& programDir) {
    if (!homeOption.isEmpty()) return WithSeparator(homeOption);
    const QString environment = qEnvironmentVariable("ORNIVALE_HOME");
    if (!environment.isEmpty()) return WithSeparator(environment);
    return DefaultHomeFolder(
        programDir, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/ornivale"));
}

QString HomeFolder(const QString& homeOption) {
    return HomeFolder(homeOption, QCoreApplication::applicationDirPath());
}

// A program's own folder is no place for settings unless the user made it so: an installed
// program's folder is on PATH or belongs to the system, where a written Options.ini would
// be left behind or fail at every quit.
QString DefaultHomeFolder(const QString& programDir, const QString& userConfigDir) {
    if (HasWritableOptions(programDir)) return WithSeparator(programDir);
    if (QDir().mkpath(userConfigDir)) return WithSeparator(userConfigDir);
    return WithSeparator(programDir);
}
