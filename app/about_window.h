#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

// AboutWindow: the about window, which doubles as the splash screen at start.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // Shows the window modally; it closes by itself after the interval or on a click.
    void ShowSplash(int milliseconds);
    bool SplashRunning() const { return timer_.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void done(int result) override;

private:
    void ApplyPictures(const QImage& picture, const QImage& banner);

    QTimer timer_;
    QLabel* picture_;
    QLabel* banner_;
};
