/*
 * Captures a window's first drawn frame exactly once. A watcher parented to the window waits for
 * its first Paint event, or for a five-second timeout, then grabs the window and hands the image
 * to the callback.
 */
#include "app/first_frame.h"

#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

// A window that never draws still ends the wait after this long.
constexpr int UndrawnWaitMs = 5000;

class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void(const QImage&)> save)
        : QObject(&window), window_(window), save_(std::move(save)) {
        window.installEventFilter(this);
        QTimer::singleShot(UndrawnWaitMs, this, [this] { Save(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint in progress ends before the queued call runs.
        if (watched == &window_ && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { Save(); });
        return false;
    }

private:
    void Save() {
        // Several paints, or a paint and the timeout, can each queue a Save; saved_ lets only the
        // first one capture.
        if (saved_) return;
        saved_ = true;
        window_.removeEventFilter(this);
        QPixmap frame;
        if (QScreen* screen = window_.screen()) frame = screen->grabWindow(window_.winId());
        if (frame.isNull()) frame = window_.grab();
        save_(frame.toImage());
    }

    QWidget& window_;
    std::function<void(const QImage&)> save_;
    bool saved_ = false;
};

} // namespace

void OnFirstFrame(QWidget& window, std::function<void(const QImage&)> save) {
    // The watcher's QObject parent is the window, so it is deleted together with it and needs no
    // handle kept.
    new FirstFrameWatch(window, std::move(save));
}
