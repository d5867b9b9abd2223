#include "app/about_window.h"
#include "app/command_line.h"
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
#include <csignal>
#include <cstdio>

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before any window: help, version and usage errors need no display.
    const CommandLineOutcome command = ReadEditorCommandLine(ArgumentsOf(argc, argv));
    std::fputs(qPrintable(command.Output), stdout);
    std::fputs(qPrintable(command.Error), stderr);
    if (!command.Start) return command.Exit;
    const EditorStart& start = *command.Start;
    // Past a file size limit (ulimit -f) a save fails with "File too large" and says so,
    // instead of the system ending the editor without a word.
    std::signal(SIGXFSZ, SIG_IGN);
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
    const bool screenshot = !start.Screenshot.isEmpty();
    SingleInstance instance;
    if (!screenshot && !instance.Acquire(dialogs)) return 0;
    MainWindow window(dialogs, HomeFolder(start.Home));
    if (!window.Startup(start.Table)) return 1;
    window.show();
    QWidget* pictured = start.ScreenshotOf.isEmpty()
                            ? &window
                            : window.ShowToolWindow(*ToolWindowNamed(start.ScreenshotOf));
    if (!pictured) return 1;
    if (screenshot)
        OnFirstFrame(*pictured, [file = start.Screenshot](const QImage& frame) {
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
