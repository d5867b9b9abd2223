/*
 * Chooses and applies the preview's whole-number scale. A setting of 0 fits the picture to the
 * viewport through FitScale; any other setting is used as it is. Every resize, picture size change
 * or setting change reapplies the scale and emits ScaleChanged.
 */
#include "app/preview_area.h"

#include "app/preview_widget.h"

#include <algorithm>

int FitScale(QSize room, QSize picture) {
    if (picture.isEmpty()) return 1;
    // Room 1300×1000 with picture 640×480 gives min(2, 2) = 2. A room smaller than the picture
    // gives 0, which the clamp raises to 1.
    const int fit = std::min(room.width() / picture.width(), room.height() / picture.height());
    return std::clamp(fit, 1, PreviewArea::MaxScale);
}

PreviewArea::PreviewArea(PreviewWidget* preview, QWidget* parent)
    : QScrollArea(parent), preview_(preview) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    setWidget(preview_);
}

void PreviewArea::SetScaleSetting(int setting) {
    setting_ = std::clamp(setting, 0, MaxScale);
    ApplyScale();
}

void PreviewArea::ZoomIn() {
    // Steps from the scale shown, so zooming from a fitted scale of 2 sets a fixed 3.
    SetScaleSetting(std::min(preview_->Scale() + 1, MaxScale));
}

void PreviewArea::ZoomOut() {
    SetScaleSetting(std::max(preview_->Scale() - 1, 1));
}

void PreviewArea::SetPictureSize(QSize size) {
    preview_->SetPictureSize(size);
    ApplyScale();
}

void PreviewArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    ApplyScale();
}

// Fitting measures the area without scroll bars: a fitted preview needs none.
void PreviewArea::ApplyScale() {
    const int scale =
        setting_ != 0 ? setting_ : FitScale(maximumViewportSize(), preview_->PictureSize());
    preview_->SetScale(scale);
    emit ScaleChanged();
}
