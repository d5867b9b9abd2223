#pragma once

#include <QImage>
#include <QWidget>

// PaintBox321: the 128x128 magnified view of the pixels around the pointer.
class ZoomBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int Size = 128;

    explicit ZoomBox(QWidget* parent);

    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
