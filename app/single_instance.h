#pragma once

#include <QLockFile>

class DialogService;

// The single-instance check: a lock file with the program's instance name. A second instance
// warns and lets the user go on.
class SingleInstance {
public:
    static constexpr const char* MutexName = "4F726E6976616C65496E7374616E6365436865636B";

    SingleInstance();

    // False when another instance holds the lock and the user chose not to go on.
    bool Acquire(DialogService& dialogs);

private:
    QLockFile lock_;
};
