#include "app/main_window.h"

#include "app/document_controller.h"

#include <QAction>

// The document compared with another table: the differences follow every change in the
// warnings list, and the preview frames the other table's rectangles of the shown panel.

void MainWindow::CompareWith() {
    if (document_->CompareWith()) ShowComparison();
}

void MainWindow::EndComparison() {
    engine_->EndComparison();
    ShowComparison();
}

void MainWindow::OnComparedOverlayToggled(bool on) {
    engine_->ShowComparedOverlay(on);
    engine_->RefreshPreview();
    ShowPreviewImage();
}

void MainWindow::ShowComparisonItems() {
    const bool comparing = engine_->Comparing();
    actions_.EndComparison->setEnabled(comparing);
    actions_.ComparedOverlay->setEnabled(comparing);
    actions_.ComparedOverlay->setChecked(engine_->ComparedOverlayShown());
}

// The menu items, the overlay and the list as the comparison now stands.
void MainWindow::ShowComparison() {
    ShowComparisonItems();
    engine_->RefreshPreview();
    ShowPreviewImage();
    ShowLastWarnings();
}
