/*
 * Finds the folder a file chooser starts in: the current file's existing folder, else the folder
 * last remembered for its kind, else the fallback.
 */
#include "app/chooser_folders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The folder current stands for: itself when it is one, else the folder it lies in.
QString ExistingFolderOf(const QString& current) {
    if (current.isEmpty()) return {};
    const QFileInfo place(current);
    if (place.isDir()) return place.absoluteFilePath();
    const QString folder = place.absolutePath();
    // A folder that no longer exists gives an empty result, so Start tries its next choice.
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace

QString ChooserFolders::Start(FileKind kind, const QString& current,
                              const QString& fallback) const {
    if (QString folder = ExistingFolderOf(current); !folder.isEmpty()) return folder;
    if (QString folder = ExistingFolderOf(last_[std::size_t(kind)]); !folder.isEmpty())
        return folder;
    return fallback;
}

void ChooserFolders::Remember(FileKind kind, const QString& chosen, bool folder) {
    // A chosen file records its folder; a chosen folder records itself.
    last_[std::size_t(kind)] =
        folder ? QDir(chosen).absolutePath() : QFileInfo(chosen).absolutePath();
}
