/*
 * A line edit that starts with its fallback as text and, on focus in, focus out and Enter,
 * rewrites itself to the value ParseClamped gives for its range.
 */
#include "app/clamped_field.h"

#include "app/text_convert.h"

#include "engine/document/parse.h"

#include <QKeyEvent>

ClampedField::ClampedField(int low, int high, int fallback, QWidget* parent)
    : QLineEdit(QString::number(fallback), parent), low_(low), high_(high), fallback_(fallback) {}

int ClampedField::Commit() {
    const int value = ParseClamped(FromQ(text()), low_, high_, fallback_);
    // With range 0..10, "25" becomes "10" and text that is not a number becomes the fallback.
    setText(QString::number(value));
    return value;
}

void ClampedField::focusInEvent(QFocusEvent* event) {
    Commit();
    QLineEdit::focusInEvent(event);
}

void ClampedField::focusOutEvent(QFocusEvent* event) {
    Commit();
    QLineEdit::focusOutEvent(event);
}

void ClampedField::keyPressEvent(QKeyEvent* event) {
    // Enter settles the field and goes no further: it must not press a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted and not passed on, so the dialog never sees Enter.
        Commit();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
