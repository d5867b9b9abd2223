#pragma once

#include <QImage>
#include <QWidget>

// PreviewWidget: shows the engine's composed screen at a whole-number scale, each screen
// pixel a square of pixels (nearest neighbour, so it stays crisp on high-DPI screens), and
// reports the pointer in screen coordinates.
class PreviewWidget : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWidget(QWidget* parent);

    // The picture shown; it may wrap the engine's pixels without a copy.
    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }
    // The widget is the shown part of the screen, in screen pixels, times the scale.
    void SetPictureSize(QSize size);
    QSize PictureSize() const { return size() / scale_; }
    void SetScale(int scale);
    int Scale() const { return scale_; }

signals:
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPoint ScreenPoint(const QMouseEvent* event) const;

    QImage image_;
    int scale_ = 1;
};
