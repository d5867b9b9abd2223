#include "app/main_window.h"

#include "app/copy_inventories_dialog.h"
#include "app/fix_grid_dialog.h"

void MainWindow::CopyInventories1Click() {
    CopyInventoriesTool()->exec();
    AfterTool();
}

void MainWindow::FixGrid1Click() {
    FixGridTool()->exec();
    AfterTool();
}

// The tools changed the table behind the fields, the preview and the warnings.
void MainWindow::AfterTool() {
    engine_->NotifyPartChanged();
    engine_->RefreshPreview();
    ShowPreviewImage();
    RefreshWarnings();
    if (TablePageActive()) DrawGrid();
}
