#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches files and folders and tells their changes once they settle: every event restarts
// the wait, so a save in several writes is taken once, whole.
class SettlingWatcher : public QObject {
    Q_OBJECT
public:
    explicit SettlingWatcher(QObject* parent = nullptr);

    // Watches path if it is there and not watched yet; a file replaced by a rename is a new
    // file that the watcher lost, so callers add it again.
    void Add(const QString& path);
    // Watches nothing; a wait under way still ends in Settled.
    void RemoveAll();
    // Drops a wait under way.
    void ForgetWait() { settle_.stop(); }

    // How long the watched paths must stay quiet before a change is told.
    static constexpr int SettleMilliseconds = 300;

signals:
    void Settled();

private:
    QFileSystemWatcher watcher_;
    QTimer settle_;
};
