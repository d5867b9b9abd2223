#include "app/preview_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewWidget::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void PreviewWidget::SetPictureSize(QSize size) {
    resize(size * scale_);
}

void PreviewWidget::SetScale(int scale) {
    const QSize picture = PictureSize();
    scale_ = std::max(scale, 1);
    resize(picture * scale_);
}

void PreviewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (image_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The widget shows the top-left of the screen picture, scaled.
    painter.drawImage(QRect(QPoint(0, 0), PictureSize() * scale_), image_,
                      QRect(QPoint(0, 0), PictureSize()));
}

// The screen pixel under the pointer; left of or above the widget too, while a drag goes on.
QPoint PreviewWidget::ScreenPoint(const QMouseEvent* event) const {
    const QPointF p = event->position() / scale_;
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

void PreviewWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPoint p = ScreenPoint(event);
    emit MouseDown(p.x(), p.y());
}

void PreviewWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = ScreenPoint(event);
    emit MouseMove(p.x(), p.y());
}

void PreviewWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = ScreenPoint(event);
    emit MouseUp(p.x(), p.y());
}

void PreviewWidget::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(event->key(), event->modifiers());
    // Escape belongs to the window: it closes the program.
    if (event->key() == Qt::Key_Escape) event->ignore();
}

// Arrow keys must reach the preview rather than move the focus.
bool PreviewWidget::focusNextPrevChild(bool) {
    return false;
}
