#include "app/main_window.h"

#include "app/check_list.h"
#include "app/preview_widget.h"
#include "app/table_view.h"
#include "app/text_convert.h"

#include "engine/preview/page_main.h"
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

namespace {

bool IsGridPart(int part) {
    return part == int(PartKind::main) || part == int(PartKind::grid);
}

} // namespace

ChooserState TForm1::State() const {
    return {game_->checkedId(), resolution_->checkedId(), std::max(panels_->currentIndex(), 0),
            parts_->currentIndex()};
}

bool TForm1::TablePageActive() const {
    return pages_->currentIndex() == 1;
}

void TForm1::ApplyPreviewGeometry() {
    if (resolution_->checkedId() == 0)
        preview_->setGeometry(85, 70, 640, 480);
    else
        preview_->setGeometry(5, 10, 800, 600);
}

void TForm1::UpdateComboBoxValues(bool gameChanged) {
    const PanelList list =
        ::UpdateComboBoxValues(State(), std::max(panels_->currentIndex(), 0), gameChanged);
    QSignalBlocker block(panels_);
    panels_->clear();
    ApplyPreviewGeometry();
    for (const std::string& name : list.Names)
        panels_->addItem(ToQ(name));
    panels_->setCurrentIndex(list.Index);
}

void TForm1::EnableSizeFields(int part) {
    edits_[4]->setEnabled(IsGridPart(part));
    edits_[5]->setEnabled(IsGridPart(part));
}

void TForm1::ShowPreviewImage() {
    const Bitmap32& composed = engine_->ComposePreview();
    preview_->SetImage(QImage(reinterpret_cast<const uchar*>(composed.Bits()), composed.Width(),
                              composed.Height(), composed.Width() * 4, QImage::Format_RGB32));
}

void TForm1::ComboBox2Change() {
    const SizeFields fields = engine_->ApplySelection(State(), options_->IsChecked(OptBothBorder));
    editLabels_[4]->setText(ToQ(fields.WidthLabel));
    editLabels_[5]->setText(ToQ(fields.HeightLabel));
    edits_[4]->setEnabled(fields.Enabled);
    edits_[5]->setEnabled(fields.Enabled);
    if (TablePageActive()) {
        grid_->Model().SetSelection(engine_->SelectedRow, engine_->SelectedPart);
        return;
    }
    ShowPreviewImage();
    Zoom(lastPointer_.x(), lastPointer_.y());
}

// Brings the pages to the resolution and game of the choosers.
void TForm1::BringPagesToChoosers() {
    engine_->HoldPages(true);
    engine_->SetLowRes(resolution_->checkedId() == 0);
    engine_->SetClassic(game_->checkedId() == 0);
    engine_->SetBorderMode(options_->IsChecked(OptBothBorder) ? 0 : 2);
    engine_->HoldPages(false);
}

void TForm1::RadioGroup2Click(bool gameChanged) {
    UpdateComboBoxValues(gameChanged);
    engine_->SelectRow(StateToId(State()));
    BringPagesToChoosers();
    engine_->DrawOverlay(parts_->currentIndex());
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    ShowPreviewImage();
    if (TablePageActive()) grid_->Model().SetSelection(engine_->SelectedRow, engine_->SelectedPart);
}

void TForm1::GUI() {
    engine_->SetBorderLayer(layers_->IsChecked(0));
    engine_->SetPanelLayer(layers_->IsChecked(1));
    engine_->SetBarLayer(layers_->IsChecked(2));
    engine_->SetGridLayer(layers_->IsChecked(3));
    engine_->LayerSwitchesChanged(options_->IsChecked(OptPreventResizing));
    engine_->DrawOverlay(parts_->currentIndex());
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    ShowPreviewImage();
}

void TForm1::CheckListBox2ClickCheck(int item) {
    switch (item) {
    case OptBothBorder:
        engine_->SetBorderMode(options_->IsChecked(OptBothBorder) ? 0 : 2);
        break;
    case OptHideButtons:
        engine_->SetHideButtons(options_->IsChecked(OptHideButtons));
        break;
    case OptHideItems:
        engine_->SetHideItemBackgrounds(options_->IsChecked(OptHideItems));
        break;
    case OptHideTabs:
        engine_->SetHideTabs(options_->IsChecked(OptHideTabs));
        break;
    default:
        break;
    }
    engine_->DrawOverlay(parts_->currentIndex());
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    ShowPreviewImage();
    Zoom(lastPointer_.x(), lastPointer_.y());
}

void TForm1::CheckBox1Click() {
    if (!layers_->IsChecked(2)) return;
    engine_->SetOrbState(poisoned_->isChecked(), unused_->isChecked(), orbLevel_->value());
    engine_->SetBorderMode(options_->IsChecked(OptBothBorder) ? 0 : 2);
    engine_->DrawPreview();
    ShowPreviewImage();
}

void TForm1::UpdateEdits(const TablePart& part) {
    const int values[6] = {part.Left, part.Right, part.Top, part.Bottom, part.Width, part.Height};
    for (int i = 0; i < 6; ++i)
        edits_[i]->setText(QString::number(values[i]));
}

void TForm1::EditEnter(int index) {
    const EditFields shown =
        engine_->CommitField(EditField(index), FromQ(edits_[std::size_t(index)]->text()));
    for (int i = 0; i < 6; ++i)
        edits_[i]->setText(ToQ(shown[std::size_t(i)]));
    ShowPreviewImage();
    FillWarningTree();
    if (TablePageActive()) DrawGrid();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 6; ++i) {
        if (watched != edits_[i]) continue;
        const auto type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
            EditEnter(i);
        } else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                EditEnter(i);
                if (TablePageActive()) DrawGrid();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
