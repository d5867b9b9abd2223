// Speed of the editor window on the offscreen platform: from creating the main window to
// its first drawn frame, and one pointer move of a drag on the preview.

#include "app/dialog_service.h"
#include "app/main_window.h"
#include "app/preview_widget.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Every box would wait for a user: the benchmark answers No.
class QuietDialogs : public DialogService {
public:
    PromptButton Show(const PromptRequest&) override { return PromptButton::No; }
};

QString QuietHome(const QTemporaryDir& dir) {
    QFile options(dir.filePath(QStringLiteral("Options.ini")));
    options.open(QIODevice::WriteOnly);
    options.write("[Startup]\r\nSplashScreen=0\r\nResolution=1\r\nGame=1\r\nSelectedPart=1\r\n"
                  "ToolMain=1\r\nToolEdite=1\r\nToolZoom=1\r\nToolOptions=1\r\nToolWarnings=1\r\n");
    return dir.path() + QLatin1Char('/');
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
    QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void BM_LaunchToFirstDrawnWindow(benchmark::State& state) {
    QTemporaryDir dir;
    const QString home = QuietHome(dir);
    QuietDialogs dialogs;
    for (auto _ : state) {
        MainWindow window(dialogs, home);
        window.Startup();
        window.show();
        window.repaint();
        QApplication::processEvents();
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToFirstDrawnWindow)->Unit(benchmark::kMillisecond);

// One pointer move while the grid's right edge of Amazon2 is dragged: the handler, the
// overlay, the composed picture and the repaint of the preview.
void BM_DragFrame(benchmark::State& state) {
    QTemporaryDir dir;
    QuietDialogs dialogs;
    MainWindow window(dialogs, QuietHome(dir));
    window.Startup();
    window.show();
    QApplication::processEvents();
    PreviewWidget* preview = window.Preview();
    const TablePart& grid = window.Engine().Table().Rows[16].Part(PartKind::grid);
    const QPoint press(grid.Right, (grid.Top + grid.Bottom) / 2);
    SendMouse(preview, QEvent::MouseButtonPress, press, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        SendMouse(preview, QEvent::MouseMove, press + QPoint(step, 0), Qt::LeftButton);
        preview->repaint();
    }
    SendMouse(preview, QEvent::MouseButtonRelease, press, Qt::NoButton);
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
