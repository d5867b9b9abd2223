/*
 * Sends every file and folder event to one single-shot timer, so Settled fires only after the
 * watched paths stay quiet for SettleMilliseconds. Add and RemoveAll change only what is watched.
 */
#include "app/settling_watcher.h"

#include <QFileInfo>

SettlingWatcher::SettlingWatcher(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &SettlingWatcher::Settled);
    // qOverload<> picks the no-argument QTimer::start, which restarts a running timer and so
    // pushes the wait out again.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
}

void SettlingWatcher::Add(const QString& path) {
    if (watcher_.files().contains(path) || watcher_.directories().contains(path)) return;
    if (QFileInfo::exists(path)) watcher_.addPath(path);
}

void SettlingWatcher::RemoveAll() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
}
