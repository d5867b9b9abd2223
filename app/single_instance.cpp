#include "app/single_instance.h"

#include "app/dialog_service.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance() : lock_(LockFilePath()) {
    lock_.setStaleLockTime(0);
}

QString SingleInstance::LockFilePath() {
    // Qt's runtime location is XDG_RUNTIME_DIR or, without it, a private folder it makes
    // for this user; the cache folder serves when neither can be had.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QString::fromLatin1(MutexName) + QStringLiteral(".lock"));
}

bool SingleInstance::Acquire(DialogService& dialogs) {
    if (lock_.tryLock(0)) return true;
    const PromptButton answer = dialogs.Show(
        {PromptKind::Warning, "Warning",
         "Another instance of Ornivale is opened. It is highly\r\nrecommended that use only one "
         "instance of program.\r\n\r\nDo you want to procide?",
         PromptButtons::YesNo, PromptButton::No});
    return answer == PromptButton::Yes;
}
