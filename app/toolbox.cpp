/*
 * Keeps a group box's fixed size in step with its folded state: Toggle hides or shows its direct
 * children, resizes the box and restyles it through the "folded" property.
 */
#include "app/toolbox.h"

#include <QMouseEvent>
#include <QStyle>

Toolbox::Toolbox(const QString& caption, int openHeight, QWidget* parent)
    : QGroupBox(caption, parent), openHeight_(openHeight), openSize_(Width, openHeight) {
    setProperty("folded", false);
    ApplySize();
}

void Toolbox::Toggle() {
    folded_ = !folded_;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setVisible(!folded_);
    ApplySize();
    setProperty("folded", folded_);
    // Unpolish then polish makes the style read the changed "folded" property again, so a style
    // sheet keyed on it takes effect.
    style()->unpolish(this);
    style()->polish(this);
}

void Toolbox::Stretch(QSize openSize) {
    // Never smaller than Width by the open height: with an open height of 200, asking for 100x50
    // gives 145x200.
    openSize_ = openSize.expandedTo(QSize(Width, openHeight_));
    ApplySize();
}

void Toolbox::ApplySize() {
    setFixedSize(openSize_.width(), CurrentHeight());
}

void Toolbox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Only a release in the top 15 rows, within Width, counts as on the caption.
    if (p.x() >= 0 && p.y() >= 0 && p.x() < Width && p.y() < 15) emit CaptionReleased();
    QGroupBox::mouseReleaseEvent(event);
}
