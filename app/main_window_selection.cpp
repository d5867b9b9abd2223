#include "app/main_window.h"
#include "qtglue/bitmap_image.h"

#include "app/check_list.h"
#include "app/preview_widget.h"
#include "app/table_view.h"
#include "app/text_convert.h"

#include "engine/core/editor_core.h"
#include "engine/editing/selection.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>

ChooserState MainWindow::State() const {
    return {game_->checkedId(), resolution_->checkedId(), std::max(panels_->currentIndex(), 0),
            parts_->currentIndex()};
}

bool MainWindow::TablePageActive() const {
    return pages_->currentIndex() == 1;
}

void MainWindow::ApplyPreviewGeometry() {
    if (resolution_->checkedId() == 0)
        preview_->setGeometry(85, 70, 640, 480);
    else
        preview_->setGeometry(5, 10, 800, 600);
}

void MainWindow::UpdateComboBoxValues(bool gameChanged) {
    const PanelList list = ::UpdateComboBoxValues(
        engine_->Table(), State(), std::max(panels_->currentIndex(), 0), gameChanged);
    QSignalBlocker block(panels_);
    panels_->clear();
    ApplyPreviewGeometry();
    for (const std::string& name : list.Names)
        panels_->addItem(ToQ(name));
    panels_->setCurrentIndex(list.Index);
}

void MainWindow::EnableSizeFields(bool enabled) {
    Edit(EditField::Width)->setEnabled(enabled);
    Edit(EditField::Height)->setEnabled(enabled);
}

void MainWindow::EnableSizeFieldsFor(PartKind part) {
    EnableSizeFields(!IsSlot(part));
}

PartKind MainWindow::ChosenPart() const {
    return PartAt(std::clamp(parts_->currentIndex(), 0, PartCount - 1));
}

BorderChoice MainWindow::BorderOption() const {
    return OptionOn(OptionItem::BothBorder) ? BorderChoice::Both : BorderChoice::BesidePanel;
}

bool MainWindow::LayerOn(Layer layer) const {
    return layers_->IsChecked(int(layer));
}

bool MainWindow::OptionOn(OptionItem item) const {
    return options_->IsChecked(int(item));
}

void MainWindow::ApplyLayers() {
    engine_->SetBorderLayer(LayerOn(Layer::Border));
    engine_->SetPanelLayer(LayerOn(Layer::Panel));
    engine_->SetBarLayer(LayerOn(Layer::Bar));
    engine_->SetGridLayer(LayerOn(Layer::Grid));
}

void MainWindow::ShowPreviewImage() {
    const Bitmap32& composed = engine_->ComposePreview();
    preview_->SetImage(ImageViewOfBitmap(composed));
}

void MainWindow::ComboBox2Change() {
    const SizeFields fields = engine_->ApplySelection(State(), OptionOn(OptionItem::BothBorder));
    EditLabel(EditField::Width)->setText(ToQ(fields.WidthLabel));
    EditLabel(EditField::Height)->setText(ToQ(fields.HeightLabel));
    EnableSizeFields(fields.Enabled);
    if (TablePageActive()) {
        grid_->Model().SetSelection(engine_->SelectedRow(), engine_->SelectedPart());
        return;
    }
    ShowPreviewImage();
    Zoom(lastPointer_.x(), lastPointer_.y());
}

// Brings the pages to the resolution and game of the choosers.
void MainWindow::BringPagesToChoosers() {
    engine_->HoldPages(true);
    engine_->SetLowRes(resolution_->checkedId() == 0);
    engine_->SetClassic(game_->checkedId() == 0);
    engine_->SetBorderMode(BorderOption());
    engine_->HoldPages(false);
}

void MainWindow::RadioGroup2Click(bool gameChanged) {
    UpdateComboBoxValues(gameChanged);
    engine_->SelectRow(StateToId(engine_->Table(), State()));
    BringPagesToChoosers();
    engine_->DrawOverlay(ChosenPart());
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    ShowPreviewImage();
    if (TablePageActive())
        grid_->Model().SetSelection(engine_->SelectedRow(), engine_->SelectedPart());
}

void MainWindow::GUI() {
    ApplyLayers();
    engine_->LayerSwitchesChanged(OptionOn(OptionItem::PreventResizing));
    engine_->DrawOverlay(ChosenPart());
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    ShowPreviewImage();
}

void MainWindow::CheckListBox2ClickCheck(OptionItem item) {
    switch (item) {
    case OptionItem::BothBorder:
        engine_->SetBorderMode(BorderOption());
        break;
    case OptionItem::HideButtons:
        engine_->SetHideButtons(OptionOn(item));
        break;
    case OptionItem::HideItems:
        engine_->SetHideItemBackgrounds(OptionOn(item));
        break;
    case OptionItem::HideTabs:
        engine_->SetHideTabs(OptionOn(item));
        break;
    default:
        break;
    }
    engine_->DrawOverlay(ChosenPart());
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    ShowPreviewImage();
    Zoom(lastPointer_.x(), lastPointer_.y());
}

void MainWindow::CheckBox1Click() {
    if (!LayerOn(Layer::Bar)) return;
    engine_->SetOrbState(poisoned_->isChecked(), unused_->isChecked(), orbLevel_->value());
    engine_->SetBorderMode(BorderOption());
    engine_->DrawPreview();
    ShowPreviewImage();
}

void MainWindow::UpdateEdits(const TablePart& part) {
    const int values[6] = {part.Left, part.Right, part.Top, part.Bottom, part.Width, part.Height};
    for (int i = 0; i < 6; ++i)
        edits_[i]->setText(QString::number(values[i]));
}

EditFields MainWindow::ShownFields() const {
    EditFields shown;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = FromQ(edits_[i]->text());
    return shown;
}

void MainWindow::ShowFields(const EditFields& shown) {
    for (std::size_t i = 0; i < shown.size(); ++i)
        edits_[i]->setText(ToQ(shown[i]));
}

void MainWindow::EditEnter(EditField field) {
    ShowFields(engine_->CommitField(field, FromQ(Edit(field)->text())));
    ShowPreviewImage();
    FillWarningTree();
    if (TablePageActive()) DrawGrid();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (IsHistoryShortcut(watched, event)) {
        event->ignore();
        return true;
    }
    for (int i = 0; i < 6; ++i) {
        if (watched != edits_[i]) continue;
        const auto type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
            EditEnter(EditField(i));
        } else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                EditEnter(EditField(i));
                if (TablePageActive()) DrawGrid();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
