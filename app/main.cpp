#include "app/about_window.h"
#include "app/dialog_service.h"
#include "app/first_frame.h"
#include "app/heap_pages.h"
#include "app/main_window.h"
#include "app/program_icon.h"
#include "app/single_instance.h"
#include "app/theme.h"
#include "qtglue/home_folder.h"
#include "qtglue/picture_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
    KeepHeapInLargePages();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ornivale"));
    // The desktop shows the launcher entry's name and icon for this window.
    QApplication::setDesktopFileName(QStringLiteral("org.ornivale.Ornivale"));
    QApplication::setWindowIcon(ProgramIcon());
    ApplyDarkTheme(application);
    DialogService dialogs;
    // "--screenshot FILE" saves the first drawn window and ends without the quit question.
    // Such a run is unattended: it takes no part in the single-instance check, whose
    // question nobody would see.
    const QStringList arguments = QApplication::arguments();
    const qsizetype shot = arguments.indexOf(QStringLiteral("--screenshot"));
    const bool screenshot = shot >= 0 && shot + 1 < arguments.size();
    SingleInstance instance;
    if (!screenshot && !instance.Acquire(dialogs)) return 0;
    MainWindow window(dialogs, HomeFolder(HomeOption(arguments)));
    if (!window.Startup()) return 1;
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    if (screenshot)
        OnFirstFrame(window, [file = arguments[shot + 1]](const QImage& frame) {
            // The format the file's name says (PNG when it says none), written fast.
            const QByteArray suffix = QFileInfo(file).suffix().toUpper().toLatin1();
            const std::string problem = WritePictureFile(
                file.toStdString(), frame, suffix.isEmpty() ? "PNG" : suffix.constData());
            // An unattended run tells its caller, not a box nobody sees.
            if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
            QApplication::exit(problem.empty() ? 0 : 2);
        });
    return application.exec();
}
