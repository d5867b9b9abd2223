/*
 * A frameless dialog that shows a picture with a banner over it, either as a timed splash
 * (ShowSplash starts a single-shot timer and runs it modally) or as an about window closed by a
 * click. On each showing, showEvent loads both pictures, choosing the picture by whether the
 * splash timer is running, sizes the window to the picture, masks out its see-through colour and
 * centres it on a visible parent or else on the screen. done stops the timer and clears both
 * labels, so the pictures are held only while the window is up.
 */
#include "app/about_window.h"

#include "qtglue/resource_image.h"

#include <QBitmap>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

// Starting size only; ApplyPictures replaces it with the loaded picture's size.
constexpr QSize WindowSize(320, 240);
// Pixels of exactly this colour become holes in the window's mask.
const QColor SeeThrough(255, 0, 255);

// Pictures are shown under the labels; clicks must reach the window itself.
QLabel* MakePicture(QWidget* parent, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setScaledContents(true);
    return label;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      picture_(MakePicture(this, QRect(QPoint(0, 0), WindowSize))),
      banner_(MakePicture(this, QRect(72, 3, 173, 80))) {
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(WindowSize);
    // Single shot, so a splash accepts once; accepting goes through done, which also stops the
    // timer.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QDialog::accept);
}

void AboutWindow::ShowSplash(int milliseconds) {
    // The timer is started before exec, so the showEvent run inside exec sees it active and picks
    // the splash picture; exec returns once the timeout or a click accepts.
    timer_.setInterval(milliseconds);
    timer_.start();
    exec();
}

void AboutWindow::ApplyPictures(const QImage& picture, const QImage& banner) {
    if (!banner.isNull()) banner_->setPixmap(QPixmap::fromImage(banner));
    // Without a picture the window keeps its last size and drops any mask, so it shows whole.
    if (picture.isNull()) {
        picture_->clear();
        clearMask();
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(picture);
    // Label and window both take the picture's own size: a 400x300 picture gives a 400x300 window.
    picture_->setGeometry(0, 0, pixmap.width(), pixmap.height());
    setFixedSize(pixmap.size());
    picture_->setPixmap(pixmap);
    // See-through only where the window shows fuchsia: the banner covers part of the picture.
    QPixmap shown = pixmap;
    if (!banner.isNull()) {
        QPainter painter(&shown);
        painter.drawImage(banner_->geometry(), banner);
    }
    setMask(shown.createMaskFromColor(SeeThrough, Qt::MaskInColor));
}

void AboutWindow::showEvent(QShowEvent* event) {
    // The picture is chosen by the timer: it is active only between ShowSplash starting it and
    // done stopping it.
    ApplyPictures(ResourceImage(timer_.isActive() ? "Logo.bmp" : "LogoA.bmp"),
                  ResourceImage("SplashScreen.gif"));
    if (parentWidget() && parentWidget()->isVisible())
        move(parentWidget()->geometry().center() - rect().center());
    else if (screen())
        move(screen()->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void AboutWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    accept();
}

// Stopping here keeps a pending timeout from accepting a window that is already closing.
void AboutWindow::done(int result) {
    timer_.stop();
    picture_->clear();
    banner_->clear();
    QDialog::done(result);
}
