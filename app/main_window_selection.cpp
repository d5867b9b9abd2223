/*
 * The main window's handlers for the game, resolution, panel and part choosers and for the layer
 * and option switches. State collects the choosers into one ChooserState that the engine uses to
 * find the selected row. A game or resolution change refills the panel list, selects the row,
 * updates the engine's pages and redraws. A panel or part change applies the selection and then
 * either moves the table page's selection or composes and shows the preview. While drawingHeld_ is
 * set, RedrawChosenPart draws nothing.
 */
#include "app/main_window.h"
#include "qtglue/bitmap_image.h"

#include "app/check_list.h"
#include "app/editing_panel.h"
#include "app/preview_area.h"
#include "app/preview_widget.h"
#include "app/table_view.h"
#include "app/text_convert.h"

#include "engine/core/editor_core.h"
#include "engine/editing/selection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTabWidget>

// QComboBox reports -1 when it has no current item, so the panel index is raised to 0 to keep the
// state usable for an empty or unset list.
ChooserState MainWindow::State() const {
    return {game_->checkedId(), resolution_->checkedId(), std::max(panels_->currentIndex(), 0),
            PartIndex(editing_->ChosenPart())};
}

bool MainWindow::TablePageActive() const {
    // Page index 1 is the table page, as OnPageChanged also takes it.
    return pages_->currentIndex() == 1;
}

void MainWindow::ApplyPreviewGeometry() {
    // Resolution id 0 is the 640x480 choice and gets the low-resolution picture size; any other id
    // gets the full screen size.
    if (resolution_->checkedId() == 0)
        previewArea_->SetPictureSize({LowResWidth, LowResHeight});
    else
        previewArea_->SetPictureSize({ScreenWidth, ScreenHeight});
}

// The panels of the chosen game and resolution; a game switch keeps the kind of panel.
void MainWindow::RefillPanelChooser(bool gameChanged) {
    // The current index, at least 0, goes to RebuildPanelList so it can choose the index of the
    // new list.
    const PanelList list = RebuildPanelList(engine_->Table(), State(),
                                            std::max(panels_->currentIndex(), 0), gameChanged);
    // Blocking the combo box stops clear, addItem and setCurrentIndex from emitting index changes
    // while the list is half built. The blocker lifts at the end of the method, so callers run the
    // selection handlers themselves.
    QSignalBlocker block(panels_);
    panels_->clear();
    ApplyPreviewGeometry();
    for (const std::string& name : list.Names)
        panels_->addItem(ToQ(name));
    panels_->setCurrentIndex(list.Index);
}

BorderChoice MainWindow::BorderOption() const {
    // Ticking "Both border always" gives Both; otherwise the border goes only beside the panel.
    return OptionOn(OptionItem::BothBorder) ? BorderChoice::Both : BorderChoice::BesidePanel;
}

bool MainWindow::LayerOn(Layer layer) const {
    // The Layer value is used as the row of the layer list, so the enum order must stay Border,
    // Panel, Bar, Grid, as BuildMainControls lists them.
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

void MainWindow::OnPanelOrPartChosen() {
    // Slots are offered only when the chosen row is not a grid row.
    editing_->OfferSlots(!IsGridPanelRow(StateToId(engine_->Table(), State())));
    // What ApplySelection returns for the new state decides whether the editing panel shows its
    // size fields.
    editing_->ShowSizeFields(engine_->ApplySelection(State(), OptionOn(OptionItem::BothBorder)));
    // On the table page only the grid's highlighted cell follows the choice, and no preview is
    // composed.
    if (TablePageActive()) {
        grid_->Model().SetSelection(engine_->SelectedRow(), engine_->SelectedPart());
        return;
    }
    ShowPreviewImage();
    // The zoom box is refreshed at the last pointer position so it shows the newly composed
    // preview.
    Zoom(lastPointer_.x(), lastPointer_.y());
}

// Brings the pages to the resolution and game of the choosers.
void MainWindow::BringPagesToChoosers() {
    // All four page settings are made between HoldPages(true) and HoldPages(false); a new page
    // setting belongs inside that pair.
    engine_->HoldPages(true);
    engine_->SetLowRes(resolution_->checkedId() == 0);
    engine_->SetClassic(game_->checkedId() == 0);
    engine_->SetBorderMode(BorderOption());
    engine_->HoldPages(false);
}

// The overlay of the chosen part, the panel and the fields drawn again, and shown.
void MainWindow::RedrawChosenPart() {
    // Startup sets drawingHeld_ while it applies its choices, so that none of them draws; it then
    // draws once through OnPanelOrPartChosen.
    if (drawingHeld_) return;
    engine_->DrawOverlay(editing_->ChosenPart());
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    ShowPreviewImage();
}

void MainWindow::OnGameOrResolutionChosen(bool gameChanged) {
    // The list is refilled first so that State reads a panel index from the new game's or
    // resolution's list before the row is looked up.
    RefillPanelChooser(gameChanged);
    engine_->SelectRow(StateToId(engine_->Table(), State()));
    BringPagesToChoosers();
    RedrawChosenPart();
    if (TablePageActive())
        grid_->Model().SetSelection(engine_->SelectedRow(), engine_->SelectedPart());
}

void MainWindow::OnLayersChanged() {
    ApplyLayers();
    // The layer switches report the Prevent Resizing option along with them.
    engine_->LayerSwitchesChanged(OptionOn(OptionItem::PreventResizing));
    RedrawChosenPart();
}

void MainWindow::OnOptionChanged(OptionItem item) {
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
    RedrawChosenPart();
    // Options without a case, such as Draw info or Zoom rectangle, still redraw and refresh the
    // zoom box.
    Zoom(lastPointer_.x(), lastPointer_.y());
}

// The orbs show only while the control bar does.
void MainWindow::OnOrbChanged() {
    if (!LayerOn(Layer::Bar)) return;
    engine_->SetOrbState(poisoned_->isChecked(), unused_->isChecked(), orbLevel_->value());
    engine_->SetBorderMode(BorderOption());
    engine_->DrawPreview();
    ShowPreviewImage();
}
