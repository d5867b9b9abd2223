// The floor of the editor's launch: a bare main window with a menu bar and a status bar,
// shown and its first frame saved the way the editor's --screenshot FILE saves its own.
#include "app/first_frame.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(992, 680);
    window.show();
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    OnFirstFrame(window, [file](const QImage& frame) {
        if (!file.isEmpty()) frame.save(file);
        QApplication::exit(0);
    });
    return application.exec();
}
