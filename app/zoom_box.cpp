/*
 * Shows its image stretched over the whole square without smoothing, so each source pixel is a
 * sharp block, or black when there is none.
 */
#include "app/zoom_box.h"

#include <QPainter>

ZoomBox::ZoomBox(QWidget* parent) : QWidget(parent) {
    setFixedSize(Size, Size);
    // Both paths of paintEvent cover the whole square, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ZoomBox::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void ZoomBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (image_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), image_);
}
