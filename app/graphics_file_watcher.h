#pragma once

#include <QObject>
#include <QStringList>

#include "app/settling_watcher.h"

// Watches the graphics the preview draws from files, the palette, and the folders they are
// looked for in, so a sprite a mod tool writes, replaces or adds shows without a Reload.
// Changes are told once they settle.
class GraphicsFileWatcher : public QObject {
    Q_OBJECT
public:
    explicit GraphicsFileWatcher(QObject* parent = nullptr);

    // Watches these files and folders instead of the ones before.
    void Watch(const QStringList& files, const QStringList& folders);

signals:
    void Changed();

private:
    SettlingWatcher watcher_;
    QStringList files_;
    QStringList folders_;
};
