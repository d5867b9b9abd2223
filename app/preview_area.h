#pragma once

#include <QScrollArea>

class PreviewWidget;

// PreviewArea: the preview page, which gives the preview the room the window has. The
// preview shows at a whole-number scale: the largest that fits the area (zoom to fit, at
// least 1), or one the user stepped to, scrolled when larger than the area.
class PreviewArea : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int MaxScale = 8;

    PreviewArea(PreviewWidget* preview, QWidget* parent);

    // 0 while the scale fits the area, else the scale chosen (as [Session] keeps it).
    int ScaleSetting() const { return setting_; }
    void SetScaleSetting(int setting);
    void ZoomIn();
    void ZoomOut();
    void ZoomToFit() { SetScaleSetting(0); }
    // The part of the screen shown, in screen pixels (640x480 or 800x600).
    void SetPictureSize(QSize size);

signals:
    // The scale shown or the setting changed.
    void ScaleChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyScale();

    PreviewWidget* preview_;
    int setting_ = 0;
};

// The largest whole scale at which picture fits room, at least 1 and at most MaxScale.
int FitScale(QSize room, QSize picture);
