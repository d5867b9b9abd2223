#include "app/main_window.h"

#include "app/document_controller.h"
#include "app/dropped_file.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

// A table dropped on the window opens as Open opens a chosen one, with its question.

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const auto file = DroppedFile(event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    document_->OpenTable(*file);
}
