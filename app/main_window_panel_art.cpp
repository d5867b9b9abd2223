#include "app/main_window.h"

#include "app/panel_art_editor.h"

PanelArtEditor* MainWindow::PanelArtWindow() {
    if (!panelArt_)
        panelArt_ = new PanelArtEditor(*engine_, dialogs_, this, [this] { AfterPanelArtSaved(); });
    return panelArt_;
}

void MainWindow::OpenPanelArt() {
    PanelArtEditor* editor = PanelArtWindow();
    if (editor->Open()) editor->exec();
}

// Only the graphics are read again: the document and its history stay as they are.
void MainWindow::AfterPanelArtSaved() {
    engine_->LoadLayouts();
    ShowGraphicsOrigins();
    RedrawConfiguration();
}
