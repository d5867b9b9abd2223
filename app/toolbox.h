#pragma once

#include <QGroupBox>

// One foldable box of the tool column: open it shows its controls at its open height,
// folded only its 20-pixel caption strip remains.
class Toolbox : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int Width = 145;
    static constexpr int FoldedHeight = 20;

    Toolbox(const QString& caption, int openHeight, QWidget* parent);

    int OpenHeight() const { return openHeight_; }
    bool Folded() const { return folded_; }
    // Opens a folded box and folds an open one.
    void Toggle();
    int CurrentHeight() const { return folded_ ? FoldedHeight : openSize_.height(); }
    // A box that takes the room the column has: its size while open, at least its own.
    void Stretch(QSize openSize);

signals:
    // The mouse button was released inside the caption strip.
    void CaptionReleased();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplySize();

    int openHeight_;
    QSize openSize_;
    bool folded_ = false;
};
