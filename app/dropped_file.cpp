/*
 * Accepts a drop only when it carries exactly one local URL that names an existing regular file;
 * anything else yields no file.
 */
#include "app/dropped_file.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

std::optional<QString> DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile()) return std::nullopt;
    const QString file = urls[0].toLocalFile();
    if (!QFileInfo(file).isFile()) return std::nullopt;
    return file;
}
