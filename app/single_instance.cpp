#include "app/single_instance.h"

#include "app/dialog_service.h"

#include <QDir>

SingleInstance::SingleInstance()
    : lock_(QDir::temp().filePath(QString::fromLatin1(MutexName) + QStringLiteral(".lock"))) {
    lock_.setStaleLockTime(0);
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
