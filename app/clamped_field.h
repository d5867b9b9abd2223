#pragma once

#include <QLineEdit>

// A number field that settles its text on focus gain, focus loss and Enter: the typed
// number clamped to its range, or the field's default when the text is not a number.
class ClampedField : public QLineEdit {
    Q_OBJECT
public:
    ClampedField(int low, int high, int fallback, QWidget* parent);

    // Rewrites the text as the value it stands for and returns that value.
    int Commit();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int low_;
    int high_;
    int fallback_;
};
