#include "app/main_window.h"

#include "app/dialog_service.h"
#include "app/editing_panel.h"
#include "app/table_view.h"
#include "app/warning_list.h"

#include "engine/core/editor_core.h"
#include "engine/editing/selection.h"
#include "engine/editing/warning_tree.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QSignalBlocker>

void MainWindow::RefreshWarnings() {
    warnings_->Show(engine_->RefreshWarnings());
}

// The tree of the last layout check, without checking again.
void MainWindow::ShowLastWarnings() {
    warnings_->Show(FillWarningTree(engine_->Table()));
}

// A warning line leads to the panel and part it names, switching game and resolution.
void MainWindow::OnWarningChosen(int rowByte, int partByte) {
    const auto target = WarningTarget(engine_->Table(), rowByte, partByte, State());
    if (!target) return;
    {
        const QSignalBlocker blockPanels(panels_);
        const QSignalBlocker blockGame(game_);
        const QSignalBlocker blockResolution(resolution_);
        resolution_->button(target->Resolution)->setChecked(true);
        game_->button(target->Game)->setChecked(true);
        // The panel list of the new resolution and game before the index is set.
        RefillPanelChooser(false);
        panels_->setCurrentIndex(target->Panel);
        editing_->ChoosePartQuietly(PartAt(target->Part));
    }
    OnPanelOrPartChosen();
    RefillPanelChooser(false);
    engine_->SelectRow(StateToId(engine_->Table(), State()));
    engine_->SelectPart(editing_->ChosenPart());
    BringPagesToChoosers();
    editing_->ShowSelectedPart();
    engine_->DrawOverlay(engine_->SelectedPart());
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    ShowPreviewImage();
    // The zoom box shows the newly drawn preview, not the one before the switch.
    Zoom(lastPointer_.x(), lastPointer_.y());
}

// A committed field changed the table behind the preview, the warnings and the table page.
void MainWindow::AfterFieldCommitted() {
    ShowPreviewImage();
    ShowLastWarnings();
    if (TablePageActive()) DrawGrid();
}

void MainWindow::Undo() {
    if (!engine_->Undo()) dialogs_.Beep();
    ShowPreviewImage();
    ShowLastWarnings();
}

void MainWindow::Redo() {
    if (!engine_->Redo()) dialogs_.Beep();
    ShowPreviewImage();
    ShowLastWarnings();
}

void MainWindow::DrawGrid() {
    GridView()->Model().Fill(engine_->Table());
    grid_->Model().SetSelection(StateToId(engine_->Table(), State()), editing_->ChosenPart());
}

void MainWindow::OnPageChanged(int index) {
    if (index == 1) {
        DrawGrid();
    } else {
        if (grid_) grid_->Model().ClearCells();
        ShowPreviewImage();
    }
}
