/*
 * Builds the tool column's boxes (Main, Edits, Zoom, Options, Warnings) with each control at a
 * fixed pixel place and an object name. The radio groups' ids and the check lists' rows are the
 * indices the rest of the window reads back through checkedId, LayerOn and OptionOn. BuildOptions
 * has to run before the WarningList is made, because that list is handed orbLevel_.
 */
#include "app/main_window.h"

#include "app/check_list.h"
#include "app/editing_panel.h"
#include "app/object_names.h"
#include "app/tool_column.h"
#include "app/tool_widgets.h"
#include "app/toolbox.h"
#include "app/warning_list.h"
#include "app/zoom_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTreeWidget>

void MainWindow::BuildToolColumn() {
    // The column is parented to the central widget, which owns it.
    column_ = new ToolColumn(centralWidget());
    column_->setObjectName(QStringLiteral("columnScrollArea"));
    BuildMainControls(column_->Box(ToolboxId::Main));
    // The editing panel works on the engine and lives in its own box; the window owns it.
    editing_ = std::make_unique<EditingPanel>(*engine_, column_->Box(ToolboxId::Edits));
    BuildZoom(column_->Box(ToolboxId::Zoom));
    BuildOptions(column_->Box(ToolboxId::Options));
    // orbLevel_ is set by BuildOptions just above, so these two lines must not swap.
    warnings_ = std::make_unique<WarningList>(column_->Box(ToolboxId::Warnings), orbLevel_);
    column_->Restack();
}

void MainWindow::BuildMainControls(Toolbox* box) {
    // The window treats game id 0 as Classic and resolution id 0 as 640x480, in the order the
    // captions are given.
    game_ = MakeRadioGroup(box, QStringLiteral("Game:"),
                           {QStringLiteral("Classic"), QStringLiteral("Expansion")},
                           QRect(4, 16, 74, 54), 1, QStringLiteral("Select inventory version."));
    resolution_ = MakeRadioGroup(
        box, QStringLiteral("Resolution:"), {QStringLiteral("640x480"), QStringLiteral("800x600")},
        QRect(79, 16, 65, 54), 1, QStringLiteral("Select inventory resolution."));
    MakeLabel(box, QStringLiteral("Panels:"), 6, 74);
    panels_ = new QComboBox(box);
    panels_->setGeometry(4, 90, 137, 22);
    // Up to 32 panels show before the list scrolls.
    panels_->setMaxVisibleItems(32);
    panels_->setStatusTip(QStringLiteral("Select inventory panel."));
    MakeLabel(box, QStringLiteral("Layers:"), 6, 118);
    // These captions must stay in the order of the Layer enum, because LayerOn passes the enum
    // value as the row.
    layers_ = new CheckList({QStringLiteral("Border"), QStringLiteral("Panel"),
                             QStringLiteral("Bar"), QStringLiteral("Grid")},
                            2, 18, box);
    layers_->setGeometry(6, 136, 137, 40);
    layers_->setStatusTip(QStringLiteral("Enable drawing layers."));
    SetObjectNames({{game_, "gameChooser"},
                    {resolution_, "resolutionChooser"},
                    {panels_, "panelChooser"},
                    {layers_, "layerList"}});
}

void MainWindow::BuildZoom(Toolbox* box) {
    zoomX_ = MakeLabel(box, QStringLiteral("X: 0"), 8, 16);
    zoomY_ = MakeLabel(box, QStringLiteral("Y: 0"), 76, 16);
    zoomBox_ = new ZoomBox(box);
    zoomBox_->move(8, 32);
    // The zoom ids run 0, 1, 2 for 2x, 4x, 8x. ApplyStartupSettings maps the Zoom setting onto
    // them, and the border editor takes the checked id as its starting zoom.
    zoomLevel_ = MakeRadioGroup(box, QStringLiteral("Zoom level:"),
                                {QStringLiteral("2x"), QStringLiteral("4x"), QStringLiteral("8x")},
                                QRect(4, 164, 137, 40), 3, QStringLiteral("Zoom level."));
    SetObjectNames({{zoomX_, "zoomXLabel"},
                    {zoomY_, "zoomYLabel"},
                    {zoomBox_, "zoomView"},
                    {zoomLevel_, "zoomLevelChooser"}});
}

void MainWindow::BuildOptions(Toolbox* box) {
    // The row order must match OptionItem and OptionKeys, because OptionOn, startup and the
    // session all use these rows by index.
    options_ = new CheckList(
        {QStringLiteral("Both border always"), QStringLiteral("Hide buttons on panels"),
         QStringLiteral("Hide item backgrounds"), QStringLiteral("Hide NPC tabs"),
         QStringLiteral("Draw info"), QStringLiteral("Zoom rectangle"),
         QStringLiteral("Prevent Moving"), QStringLiteral("Prevent Resizing")},
        1, 14, box);
    options_->setGeometry(6, 16, 137, 114);
    MakeLabel(box, QStringLiteral("Life and mana orb:"), 6, 128)->setMinimumWidth(130);
    // The slider's range is set later by SetOrbRange, from the engine's orb gap.
    orbLevel_ = new QSlider(Qt::Horizontal, box);
    orbLevel_->setGeometry(4, 143, 137, 18);
    poisoned_ = new QCheckBox(QStringLiteral("Poisoned"), box);
    poisoned_->move(6, 162);
    // Without focus, a click on these boxes leaves keyboard focus where it was.
    poisoned_->setFocusPolicy(Qt::NoFocus);
    unused_ = new QCheckBox(QStringLiteral("Unused"), box);
    unused_->move(76, 162);
    unused_->setFocusPolicy(Qt::NoFocus);
    SetObjectNames({{options_, "optionList"},
                    {orbLevel_, "orbLevelSlider"},
                    {poisoned_, "poisonedBox"},
                    {unused_, "unusedBox"}});
}

// The tick says whether the box is open; fold only when the box disagrees.
void MainWindow::OnViewItemTriggered(ToolboxId id) {
    // For example, if the box is folded and the tick is on, the two disagree and Toggle opens the
    // box.
    if (column_->Box(id)->Folded() == ViewAction(id)->isChecked()) column_->Toggle(id);
}

// An opened warnings box shows its list, made now if it was not yet.
void MainWindow::AfterRefold() {
    if (!column_->Box(ToolboxId::Warnings)->Folded()) warnings_->Tree()->update();
}
