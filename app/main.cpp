#include "app/about_window.h"
#include "app/dialog_service.h"
#include "app/main_window.h"
#include "app/program_dir.h"
#include "app/single_instance.h"
#include "app/theme.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ornivale"));
    ApplyDarkTheme(application);
    DialogService dialogs;
    SingleInstance instance;
    if (!instance.Acquire(dialogs)) return 0;
    TForm1 window(dialogs, ProgramDir(QApplication::arguments()));
    if (!window.Startup()) return 1;
    window.show();
    return application.exec();
}
