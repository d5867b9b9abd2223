#include "app/preview_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewWidget::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void PreviewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (image_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The widget shows the top-left of the screen picture in its own size.
    painter.drawImage(rect(), image_, QRect(QPoint(0, 0), size()));
}

void PreviewWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPoint p = event->position().toPoint();
    emit MouseDown(p.x(), p.y());
}

void PreviewWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseMove(p.x(), p.y());
}

void PreviewWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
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
