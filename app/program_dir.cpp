/*
 * Picks the program's folder from the command line, then the environment, then the executable's
 * location, always returned absolute with a trailing slash.
 */
#include "app/program_dir.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString WithSeparator(const QString& folder) {
    QString absolute = QDir(folder).absolutePath();
    return absolute.endsWith(QLatin1Char('/')) ? absolute : absolute + QLatin1Char('/');
}

} // namespace

QString ProgramDir(const QStringList& arguments) {
    const qsizetype home = arguments.indexOf(QStringLiteral("--home"));
    // The flag needs an argument after it; a trailing "--home" with nothing after it falls through
    // to the environment variable.
    if (home >= 0 && home + 1 < arguments.size()) return WithSeparator(arguments[home + 1]);
    const QString environment = qEnvironmentVariable("ORNIVALE_HOME");
    if (!environment.isEmpty()) return WithSeparator(environment);
    return WithSeparator(QCoreApplication::applicationDirPath());
}
