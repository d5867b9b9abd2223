/*
 * Declares the licence dialog, whose overrides pick at random whether a picture shows, swap it on
 * right click and close on a press.
 */
#pragma once

#include <QDialog>

class QLabel;

// LicenceWindow: the licence window.
class LicenceWindow : public QDialog {
    Q_OBJECT
public:
    explicit LicenceWindow(QWidget* parent = nullptr);

    bool RuneShown() const;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* rune_;
    QLabel* runeHint_;
};
