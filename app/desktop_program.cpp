#include "app/desktop_program.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

// xdg-mime answers at once; a desktop that does not is not waited on for ever.
constexpr int QueryMilliseconds = 5000;

} // namespace

bool DesktopHasProgramFor(const QString& path) {
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return true;
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"),
                          QMimeDatabase().mimeTypeForFile(path).name()});
    if (!process.waitForFinished(QueryMilliseconds)) return true;
    return process.exitCode() == 0 && !process.readAllStandardOutput().trimmed().isEmpty();
}
