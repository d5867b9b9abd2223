#include "qtglue/home_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString WithSeparator(const QString& folder) {
    QString absolute = QDir(folder).absolutePath();
    return absolute.endsWith(QLatin1Char('/')) ? absolute : absolute + QLatin1Char('/');
}

} // namespace

QString HomeFolder(const QString& homeOption) {
    if (!homeOption.isEmpty()) return WithSeparator(homeOption);
    const QString environment = qEnvironmentVariable("ORNIVALE_HOME");
    if (!environment.isEmpty()) return WithSeparator(environment);
    return DefaultHomeFolder(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/ornivale"));
}

// An installed program's folder belongs to the system: settings written there at quit
// would fail every time, so they live in the user's configuration folder.
QString DefaultHomeFolder(const QString& executableDir, const QString& userConfigDir) {
    if (QFileInfo(executableDir).isWritable()) return WithSeparator(executableDir);
    if (QDir().mkpath(userConfigDir)) return WithSeparator(userConfigDir);
    return WithSeparator(executableDir);
}

QString HomeOption(const QStringList& arguments) {
    const qsizetype home = arguments.indexOf(QStringLiteral("--home"));
    return home >= 0 && home + 1 < arguments.size() ? arguments[home + 1] : QString();
}
