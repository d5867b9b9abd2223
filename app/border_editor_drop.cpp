#include "app/border_editor.h"

#include "app/dropped_file.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

// A DC6 sprite dropped on the editor opens as "Open Dc6..." opens it, a BMP or PNG picture
// imports as "Import Bmp" imports it.

namespace {

enum class DroppedKind { Other, Sprite, Picture };

DroppedKind KindOf(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("dc6")) return DroppedKind::Sprite;
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("png"))
        return DroppedKind::Picture;
    return DroppedKind::Other;
}

} // namespace

void BorderEditor::dragEnterEvent(QDragEnterEvent* event) {
    const auto file = DroppedFile(event->mimeData());
    if (file && KindOf(*file) != DroppedKind::Other) event->acceptProposedAction();
}

void BorderEditor::dropEvent(QDropEvent* event) {
    const auto file = DroppedFile(event->mimeData());
    const DroppedKind kind = file ? KindOf(*file) : DroppedKind::Other;
    if (kind == DroppedKind::Other) return;
    event->acceptProposedAction();
    if (kind == DroppedKind::Sprite)
        LoadSprite(*file);
    else
        ImportPictureFile(*file);
}
