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
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &TableFileWatcher::Settled);
    // Every event restarts the wait: a save in several writes is taken once, whole.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
}

void TableFileWatcher::Watch(const QString& path, const QByteArray& known) {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    settle_.stop();
    path_ = path;
    known_ = known;
    seen_ = known;
    removed_ = false;
    if (path_.isEmpty()) return;
    watcher_.addPath(QFileInfo(path_).absolutePath());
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
    if (!path_.isEmpty() && QFileInfo::exists(path_) && !watcher_.files().contains(path_))
        watcher_.addPath(path_);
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
