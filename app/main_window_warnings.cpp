#include "app/main_window.h"

#include "app/dialog_service.h"
#include "app/table_view.h"
#include "app/text_convert.h"
#include "app/toolbox.h"

#include "engine/core/editor_core.h"
#include "engine/editing/layout_check.h"
#include "engine/editing/selection.h"
#include "engine/editing/warning_tree.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

constexpr int RowByteRole = Qt::UserRole;
constexpr int PartByteRole = Qt::UserRole + 1;

QTreeWidgetItem* MakeItem(const WarningNode& node) {
    auto* item = new QTreeWidgetItem({ToQ(node.Text)});
    item->setToolTip(0, ToQ(node.Text) + QLatin1Char('\n') + ToQ(node.Explanation));
    item->setData(0, RowByteRole, int(node.RowByte));
    item->setData(0, PartByteRole, int(node.PartByte));
    for (const WarningNode& child : node.Children)
        item->addChild(MakeItem(child));
    return item;
}

} // namespace

void MainWindow::RefreshWarnings() {
    ShowWarningTree(engine_->RefreshWarnings());
}

// The tree of the last layout check, without checking again.
void MainWindow::FillWarningTree() {
    ShowWarningTree(::FillWarningTree(engine_->Table()));
}

// A list in a folded box is seen by nobody: it is made, and filled, when the box opens.
QTreeWidget* MainWindow::WarningsTree() {
    if (!warnings_) {
        BuildWarnings(boxes_[BoxWarnings]);
        // Tab goes through the column in the order of its boxes, as if made with the others.
        QWidget::setTabOrder(orbLevel_, warnings_);
        connect(warnings_, &QTreeWidget::itemDoubleClicked, this, &MainWindow::TreeView1DblClick);
        warnings_->setVisible(!boxes_[BoxWarnings]->Folded());
        ListWarnings();
    }
    return warnings_;
}

void MainWindow::ShowWarningTree(WarningTree tree) {
    boxes_[BoxWarnings]->setTitle(ToQ(tree.Caption));
    shownWarnings_ = std::move(tree);
    if (warnings_) ListWarnings();
}

void MainWindow::ListWarnings() {
    const WarningTree& tree = shownWarnings_;
    const QTreeWidgetItem* selected = warnings_->currentItem();
    const int remembered = selected ? selected->data(0, RowByteRole).toInt() : NoSelectedRowByte;
    const int scroll = warnings_->verticalScrollBar()->value();
    warnings_->setUpdatesEnabled(false);
    warnings_->clear();
    for (const WarningNode& node : tree.Nodes)
        warnings_->addTopLevelItem(MakeItem(node));
    if (const auto path = FindNodeToReselect(tree, remembered)) {
        QTreeWidgetItem* item = warnings_->topLevelItem((*path)[0]);
        for (std::size_t i = 1; i < path->size(); ++i)
            item = item->child((*path)[i]);
        warnings_->setCurrentItem(item);
        item->setExpanded(true);
        warnings_->verticalScrollBar()->setValue(scroll);
        warnings_->scrollToItem(item);
    }
    warnings_->setUpdatesEnabled(true);
}

void MainWindow::TreeView1DblClick() {
    const QTreeWidgetItem* item = warnings_->currentItem();
    if (!item) return;
    const auto target = WarningTarget(engine_->Table(), item->data(0, RowByteRole).toInt(),
                                      item->data(0, PartByteRole).toInt(), State());
    if (!target) return;
    {
        const QSignalBlocker blockPanels(panels_);
        const QSignalBlocker blockParts(parts_);
        const QSignalBlocker blockGame(game_);
        const QSignalBlocker blockResolution(resolution_);
        resolution_->button(target->Resolution)->setChecked(true);
        game_->button(target->Game)->setChecked(true);
        // The panel list of the new resolution and game before the index is set.
        UpdateComboBoxValues(false);
        panels_->setCurrentIndex(target->Panel);
        parts_->setCurrentIndex(target->Part);
    }
    ComboBox2Change();
    UpdateComboBoxValues(false);
    engine_->SelectRow(StateToId(engine_->Table(), State()));
    engine_->SelectPart(ChosenPart());
    BringPagesToChoosers();
    EnableSizeFieldsFor(engine_->SelectedPart());
    engine_->DrawOverlay(engine_->SelectedPart());
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    ShowPreviewImage();
    // The zoom box shows the newly drawn preview, not the one before the switch.
    Zoom(lastPointer_.x(), lastPointer_.y());
}

void MainWindow::Undo1Click() {
    if (!engine_->Undo()) dialogs_.Beep();
    ShowPreviewImage();
    FillWarningTree();
}

void MainWindow::Redo1Click() {
    if (!engine_->Redo()) dialogs_.Beep();
    ShowPreviewImage();
    FillWarningTree();
}

void MainWindow::DrawGrid() {
    GridView()->Model().Fill(engine_->Table());
    grid_->Model().SetSelection(StateToId(engine_->Table(), State()), ChosenPart());
}

void MainWindow::PageChanged(int index) {
    if (index == 1) {
        DrawGrid();
    } else {
        if (grid_) grid_->Model().ClearCells();
        ShowPreviewImage();
    }
}
