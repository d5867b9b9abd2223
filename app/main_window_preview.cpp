/*
 * Turns the preview's pointer and key events into engine calls, then redraws the preview, the zoom
 * box and, after a pause, the warnings. Each pointer handler passes the current option checks to
 * the engine and sets the cursor shape the engine returns. lastPointer_ holds the last place Zoom
 * drew at, so key presses, releases and zoom level changes redraw the zoom box there.
 */
#include "app/main_window.h"
#include "qtglue/bitmap_image.h"

#include "app/editing_panel.h"
#include "app/preview_widget.h"
#include "app/zoom_box.h"

#include "engine/core/editor_core.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>

namespace {

Qt::CursorShape ShapeOf(CursorKind kind) {
    // The Arrow kind, and any kind not listed, falls through to the arrow cursor.
    switch (kind) {
    case CursorKind::SizeAll:
        return Qt::SizeAllCursor;
    case CursorKind::SizeWE:
        return Qt::SizeHorCursor;
    case CursorKind::SizeNS:
        return Qt::SizeVerCursor;
    case CursorKind::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case CursorKind::SizeNESW:
        return Qt::SizeBDiagCursor;
    case CursorKind::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

// The preview's keys: the arrows, and the keypad's 4, 8, 6 and 2 with Num Lock on.
PreviewKey PreviewKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    // Arrow keys count whatever the modifiers are.
    switch (key) {
    case Qt::Key_Left:
        return PreviewKey::Left;
    case Qt::Key_Up:
        return PreviewKey::Up;
    case Qt::Key_Right:
        return PreviewKey::Right;
    case Qt::Key_Down:
        return PreviewKey::Down;
    default:
        break;
    }
    // Without the keypad flag, digits typed on the main keyboard row give Other, so a typed 4
    // never moves a part.
    if (!(modifiers & Qt::KeypadModifier)) return PreviewKey::Other;
    switch (key) {
    case Qt::Key_4:
        return PreviewKey::Left;
    case Qt::Key_8:
        return PreviewKey::Up;
    case Qt::Key_6:
        return PreviewKey::Right;
    case Qt::Key_2:
        return PreviewKey::Down;
    default:
        return PreviewKey::Other;
    }
}

} // namespace

PointerOptions MainWindow::CurrentPointerOptions() const {
    // The values go in positional order, which must match the order of PointerOptions' fields.
    return {OptionOn(OptionItem::PreventMoving), OptionOn(OptionItem::PreventResizing),
            OptionOn(OptionItem::DrawInfo)};
}

void MainWindow::OnPreviewPressed(int x, int y) {
    // Read before MouseDown, so the grid state at the moment of the press decides whether the
    // editing panel follows.
    const bool editing = engine_->View().ShowGrid;
    preview_->setCursor(ShapeOf(engine_->MouseDown(x, y, CurrentPointerOptions())));
    if (editing) editing_->ShowSelectedPart();
    ShowPreviewImage();
}

// A drag follows the pointer only as far as the preview's edge, so the grabbed point of a
// part always stays on the preview where it can be grabbed again.
void MainWindow::KeepDragInside(int& x, int& y) const {
    // Outside a drag, positions pass through unchanged.
    if (!engine_->Dragging()) return;
    // With a picture 640 wide, x = 700 becomes 639 and x = -5 becomes 0.
    x = std::clamp(x, 0, preview_->PictureSize().width() - 1);
    y = std::clamp(y, 0, preview_->PictureSize().height() - 1);
}

void MainWindow::OnPreviewPointerMoved(int x, int y) {
    KeepDragInside(x, y);
    preview_->setCursor(ShapeOf(engine_->MouseMove(x, y, CurrentPointerOptions())));
    ShowPreviewImage();
    if (ViewAction(ToolboxId::Zoom)->isChecked()) {
        // The bound here is the size itself, so on a 640-wide picture x = 700 shows as X: 640.
        x = std::clamp(x, 0, preview_->PictureSize().width());
        y = std::clamp(y, 0, preview_->PictureSize().height());
        zoomX_->setText(QStringLiteral("X: %1").arg(x));
        zoomY_->setText(QStringLiteral("Y: %1").arg(y));
        Zoom(x, y);
    }
}

void MainWindow::OnPreviewReleased(int x, int y) {
    KeepDragInside(x, y);
    engine_->MouseUp(x, y);
    ShowPreviewImage();
    // The zoom box returns to the last zoom position, not the release point.
    Zoom(lastPointer_.x(), lastPointer_.y());
    ShowLastWarnings();
}

void MainWindow::OnPreviewKey(int key, Qt::KeyboardModifiers modifiers) {
    // MoveByKey returns true only when something moved; holding Ctrl is passed as its second
    // argument.
    if (editing_->MoveByKey(PreviewKeyOf(key, modifiers), modifiers & Qt::ControlModifier)) {
        // The warnings follow one second after the last of a run of key presses.
        warningsTimer_.stop();
        warningsTimer_.setInterval(1000);
        warningsTimer_.start();
    }
    ShowPreviewImage();
    if (ViewAction(ToolboxId::Zoom)->isChecked()) Zoom(lastPointer_.x(), lastPointer_.y());
}

void MainWindow::OnWarningsDelayOver() {
    warningsTimer_.stop();
    RefreshWarnings();
}

void MainWindow::Zoom(int x, int y) {
    lastPointer_ = {x, y};
    // checkedId gives -1 when no zoom level is checked, which max turns into level 0.
    engine_->Zoom(x, y, std::max(zoomLevel_->checkedId(), 0), OptionOn(OptionItem::ZoomRect));
    const Bitmap32& box = engine_->ZoomImage();
    zoomBox_->SetImage(ImageViewOfBitmap(box));
}
