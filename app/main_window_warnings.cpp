#include "app/main_window.h"

#include "app/dialog_service.h"
#include "app/editing_panel.h"
#include "app/table_view.h"
#include "app/text_convert.h"
#include "app/warning_list.h"

#include "engine/core/editor_core.h"
#include "engine/document/row_set.h"
#include "engine/editing/difference_list.h"
#include "engine/editing/selection.h"
#include "engine/editing/warning_tree.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>

void MainWindow::RefreshWarnings() {
    ShowWarnings(engine_->RefreshWarnings());
}

// The tree of the last layout check, without checking again.
void MainWindow::ShowLastWarnings() {
    ShowWarnings(FillWarningTree(engine_->Table()));
}

// Every change of the table shows the warnings again, so the differences follow it too.
void MainWindow::ShowWarnings(WarningTree tree) {
    if (engine_->Comparing()) {
        const QString compared = QFileInfo(ToQ(engine_->ComparedFile())).fileName();
        tree.Nodes.push_back(DifferencesNode(engine_->Differences(), FromQ(compared)));
    }
    warnings_->Show(std::move(tree));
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
    StepHistory(&EditorCore::Undo);
}

void MainWindow::Redo() {
    StepHistory(&EditorCore::Redo);
}

// A step across a reload from disk may bring back another row set (a Resurrected table for
// an expansion one): the choosers then offer that table's panels.
void MainWindow::StepHistory(bool (EditorCore::*step)()) {
    const std::vector<int> rows = RowsInFileOrder(engine_->Table());
    const bool classic = IsClassic(engine_->Table());
    if (!(*engine_.*step)()) dialogs_.Beep();
    if (RowsInFileOrder(engine_->Table()) != rows || IsClassic(engine_->Table()) != classic)
        ShowTableRows();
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
