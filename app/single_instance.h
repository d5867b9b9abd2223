#pragma once

#include <QLockFile>
#include <QString>

class DialogService;

// The single-instance check: a lock file named like the instance mutex, in the user's own
// runtime folder, so one user's instance never stands in another user's way. A second
// instance warns and lets the user go on.
class SingleInstance {
public:
    static constexpr const char* MutexName = "4F726E6976616C65496E7374616E6365436865636B";

    SingleInstance();

    // The lock file: in XDG_RUNTIME_DIR, else in a folder of this user's only.
    static QString LockFilePath();

    // False when another instance holds the lock and the user chose not to go on.
    bool Acquire(DialogService& dialogs);

private:
    QLockFile lock_;
};
