#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches the graphics the preview draws from files, the palette, and the folders they are
// looked for in, so a sprite a mod tool writes, replaces or adds shows without a Reload.
// Changes are told once they settle.
class GraphicsFileWatcher : public QObject {
    Q_OBJECT
public:
    explicit GraphicsFileWatcher(QObject* parent = nullptr);

    // Watches these files and folders instead of the ones before.
    void Watch(const QStringList& files, const QStringList& folders);

    static constexpr int SettleMilliseconds = 300;

signals:
    void Changed();

private:
    QFileSystemWatcher watcher_;
    QTimer settle_;
    QStringList files_;
    QStringList folders_;
};
