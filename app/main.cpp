#include "app/about_window.h"
#include "app/dialog_service.h"
#include "app/main_window.h"
#include "app/program_icon.h"
#include "app/single_instance.h"
#include "app/theme.h"
#include "qtglue/home_folder.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ornivale"));
    // The desktop shows the launcher entry's name and icon for this window.
    QApplication::setDesktopFileName(QStringLiteral("org.ornivale.Ornivale"));
    QApplication::setWindowIcon(ProgramIcon());
    ApplyDarkTheme(application);
    DialogService dialogs;
    SingleInstance instance;
    if (!instance.Acquire(dialogs)) return 0;
    TForm1 window(dialogs, HomeFolder(HomeOption(QApplication::arguments())));
    if (!window.Startup()) return 1;
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    // "--screenshot FILE" saves the first drawn window and ends without the quit question.
    const QStringList arguments = QApplication::arguments();
    const qsizetype shot = arguments.indexOf(QStringLiteral("--screenshot"));
    if (shot >= 0 && shot + 1 < arguments.size())
        QTimer::singleShot(0, &window, [&window, file = arguments[shot + 1]] {
            window.grab().save(file);
            QApplication::exit(0);
        });
    return application.exec();
}
