#include "app/main_window.h"

#include "app/copy_inventories_dialog.h"
#include "app/fix_grid_dialog.h"

void TForm1::CopyInventories1Click() {
    CopyInventoriesDialog()->exec();
    AfterTool();
}

void TForm1::FixGrid1Click() {
    FixGridDialog()->exec();
    AfterTool();
}

// The tools changed the table behind the fields, the preview and the warnings.
void TForm1::AfterTool() {
    engine_->NotifyPartChanged();
    engine_->RefreshPreview();
    ShowPreviewImage();
    RefreshWarnings();
    if (TablePageActive()) DrawGrid();
}
