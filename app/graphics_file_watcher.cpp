#include "app/graphics_file_watcher.h"

GraphicsFileWatcher::GraphicsFileWatcher(QObject* parent) : QObject(parent) {
    connect(&watcher_, &SettlingWatcher::Settled, this, &GraphicsFileWatcher::Changed);
}

// Asked at every change of the document and after every reload of the graphics, so a file
// replaced by a rename, which the watcher lost, is watched again.
void GraphicsFileWatcher::Watch(const QStringList& files, const QStringList& folders) {
    if (files != files_ || folders != folders_) {
        watcher_.RemoveAll();
        files_ = files;
        folders_ = folders;
    }
    for (const QString& path : files_ + folders_)
        watcher_.Add(path);
}
