#include "app/main_window.h"

#include "app/border_editor.h"
#include "app/copy_inventories_dialog.h"
#include "app/document_controller.h"
#include "app/fix_grid_dialog.h"
#include "app/panel_art_editor.h"
#include "app/quick_configuration.h"

// Each window as its menu item opens it, shown rather than run, so the caller can draw it.
QWidget* MainWindow::ShowToolWindow(ToolWindow tool) {
    QWidget* window = nullptr;
    switch (tool) {
    case ToolWindow::PanelArt:
        if (!PanelArtWindow()->Open()) return nullptr;
        window = PanelArtWindow();
        break;
    case ToolWindow::Border:
        window = BorderEditorWindow();
        break;
    case ToolWindow::CopyInventories:
        window = CopyInventoriesTool();
        break;
    case ToolWindow::FixGrid:
        window = FixGridTool();
        break;
    case ToolWindow::QuickConfiguration:
        window = document_->FilledQuickConfiguration();
        break;
    }
    window->show();
    return window;
}
