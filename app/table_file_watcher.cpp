#include "app/table_file_watcher.h"

#include "engine/document/table_reader.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <utility>

namespace {

// The file's bytes; none when no readable file of a table's size is there.
std::optional<QByteArray> FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(MaxTableFileSize))
        return std::nullopt;
    return file.readAll();
}

} // namespace

TableFileWatcher::TableFileWatcher(QObject* parent) : QObject(parent) {
    connect(&watcher_, &SettlingWatcher::Settled, this, &TableFileWatcher::Settled);
}

void TableFileWatcher::Watch(const QString& path, const QByteArray& known) {
    watcher_.RemoveAll();
    watcher_.ForgetWait();
    path_ = path;
    known_ = known;
    seen_ = known;
    removed_ = false;
    if (path_.isEmpty()) return;
    watcher_.Add(QFileInfo(path_).absolutePath());
    FollowFile();
}

void TableFileWatcher::Know(const QByteArray& known) {
    known_ = known;
    seen_ = known;
    removed_ = false;
    FollowFile();
}

bool TableFileWatcher::ChangedSinceRead() const {
    if (path_.isEmpty()) return false;
    const auto bytes = FileBytes(path_);
    return bytes && *bytes != known_;
}

// A file replaced by a rename is a new file: the watcher lost the old one.
void TableFileWatcher::FollowFile() {
    if (!path_.isEmpty()) watcher_.Add(path_);
}

// Each version is told once: events of other files in the folder repeat nothing.
void TableFileWatcher::Settled() {
    FollowFile();
    if (!QFileInfo::exists(path_)) {
        if (!removed_) emit Removed();
        removed_ = true;
        return;
    }
    const auto bytes = FileBytes(path_);
    if (!bytes) return;
    const bool back = std::exchange(removed_, false);
    if (*bytes == seen_) {
        if (back) emit Back();
        return;
    }
    seen_ = *bytes;
    if (*bytes == known_)
        emit Back();
    else
        emit Changed(*bytes);
}
