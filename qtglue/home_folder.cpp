#include "qtglue/home_folder.h"

#include <QCoreApplication>
#include <QDir>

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
    return WithSeparator(QCoreApplication::applicationDirPath());
}

QString HomeOption(const QStringList& arguments) {
    const qsizetype home = arguments.indexOf(QStringLiteral("--home"));
    return home >= 0 && home + 1 < arguments.size() ? arguments[home + 1] : QString();
}
