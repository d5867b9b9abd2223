#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "app/settling_watcher.h"

// Watches the document's file for changes made by other programs. Editors that save by
// writing another file and renaming it over the document are followed: the folder is
// watched too, and the file is watched again whenever it is back. Changes are taken once
// they settle, and a file that holds what the document was read from or saved as is no
// change, so the program's own saves never count.
class TableFileWatcher : public QObject {
    Q_OBJECT
public:
    explicit TableFileWatcher(QObject* parent = nullptr);

    // Watches path, which holds known; an empty path watches nothing.
    void Watch(const QString& path, const QByteArray& known);
    // The file now holds known (the program read or wrote it).
    void Know(const QByteArray& known);
    const QString& Path() const { return path_; }
    // Whether the file is there and holds something else than what was read or saved last.
    bool ChangedSinceRead() const;

    // How long the file must stay quiet before a change is taken.
    static constexpr int SettleMilliseconds = SettlingWatcher::SettleMilliseconds;

signals:
    // The file holds another version than the document was read from.
    void Changed(const QByteArray& theirs);
    // No file is at the path any more.
    void Removed();
    // The file is there again, or back to what was read: nothing to tell any more.
    void Back();

private:
    void Settled();
    void FollowFile();

    SettlingWatcher watcher_;
    QString path_;
    QByteArray known_;
    // The version last told or known, so each is told once.
    QByteArray seen_;
    bool removed_ = false;
};
