#include "app/graphics_file_watcher.h"

#include <QFileInfo>

GraphicsFileWatcher::GraphicsFileWatcher(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &GraphicsFileWatcher::Changed);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
}

// Asked at every change of the document and after every reload of the graphics, so a file
// replaced by a rename, which the watcher lost, is watched again.
void GraphicsFileWatcher::Watch(const QStringList& files, const QStringList& folders) {
    if (files != files_ || folders != folders_) {
        if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
        if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
        files_ = files;
        folders_ = folders;
    }
    const QStringList watched = watcher_.files() + watcher_.directories();
    for (const QString& path : files_ + folders_)
        if (!watched.contains(path) && QFileInfo::exists(path)) watcher_.addPath(path);
}
