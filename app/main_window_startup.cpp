/*
 * Brings the main window up from the settings, the startup table and the last session. Startup
 * runs the steps in a fixed order. restoringSession_ lets the chooser lookups read [Session] until
 * the command-line table is open. drawingHeld_ keeps every choice made along the way from drawing,
 * and OnPanelOrPartChosen then draws once. The choosers, layers, part, toolboxes, options and zoom
 * level are read from [Startup], each clamped into range.
 */
#include "app/main_window.h"

#include "app/about_window.h"
#include "app/check_list.h"
#include "app/document_controller.h"
#include "app/editing_panel.h"
#include "app/startup_keys.h"
#include "app/tool_column.h"
#include "app/toolbox.h"
#include "app/warning_list.h"

#include "engine/core/editor_core.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSlider>
#include <algorithm>

// Every path returns true. An empty table argument skips opening a table at start.
bool MainWindow::Startup(const QString& table) {
    document_->OpenSettings();
    ShowSplash();
    document_->OpenStartupTable();
    ShowDocumentHint();
    // With a classic table, button 1 of the game and resolution groups is disabled.
    EnableExpansionChoices(!IsClassic(engine_->Table()));
    restoringSession_ = true;
    drawingHeld_ = true;
    ApplyStartupChoices();
    engine_->SetLowRes(resolution_->checkedId() == 0);
    engine_->SetClassic(game_->checkedId() == 0);
    // The panel list must be built for the chosen game and resolution before RestoreSessionPanel
    // sets an index into it.
    RefillPanelChooser(false);
    RestoreSessionPanel();
    ApplyStartupSettings();
    RestoreSessionView();
    drawingHeld_ = false;
    OnPanelOrPartChosen();
    RefreshWarnings();
    document_->ListRecentConfigurations();
    if (!table.isEmpty()) document_->OpenTableAtStart(table);
    restoringSession_ = false;
    return true;
}

void MainWindow::ShowSplash() {
    // The setting counts seconds, from 0 to 5 with a default of 2; 0 shows no splash. For example,
    // 3 keeps the splash 3000 ms.
    const int splash = std::clamp(engine_->ReadSettingInt(StartupSection, "SplashScreen", 2), 0, 5);
    if (splash != 0) AboutBox().ShowSplash(splash * 1000);
}

void MainWindow::EnableExpansionChoices(bool enabled) {
    game_->button(1)->setEnabled(enabled);
    resolution_->button(1)->setEnabled(enabled);
}

// A choice set from code behaves as the user's click when the selection changes: the
// group's change signal runs the handler.
void MainWindow::SetChoice(QButtonGroup* group, int index) {
    group->button(index)->setChecked(true);
}

// Absent keys give the expansion at 800x600, as the exported template documents.
void MainWindow::ApplyStartupChoices() {
    const bool expansion = !IsClassic(engine_->Table());
    // With a classic table the index is 0 whatever the keys say, because expansion is false.
    SetChoice(resolution_, expansion && StartChoice("Resolution", true) ? 1 : 0);
    SetChoice(game_, expansion && StartChoice("Game", true) ? 1 : 0);
}

void MainWindow::SetOrbRange() {
    QSignalBlocker block(orbLevel_);
    // The slider's range runs up to the engine's orb gap, and the slider starts at its maximum.
    // The blocker keeps this setup from reaching valueChanged handlers.
    orbLevel_->setMaximum(engine_->OrbGap());
    orbLevel_->setValue(orbLevel_->maximum());
}

// The layers, the part, the toolboxes, the options and the zoom level of [Startup].
void MainWindow::ApplyStartupSettings() {
    // The keys are not the list captions: "Frames" stands for the Panel layer and "GUI" for the
    // Bar layer. Each key defaults to on.
    constexpr const char* LayerKeys[4] = {"Border", "Frames", "GUI", "Grid"};
    for (int i = 0; i < 4; ++i)
        layers_->SetChecked(i, engine_->ReadSettingBool(StartupSection, LayerKeys[i], true));
    ApplyLayers();
    SetOrbRange();
    editing_->ChoosePartQuietly(
        PartAt(std::clamp(engine_->ReadSettingInt(StartupSection, "SelectedPart", 1), 0, 11)));
    ApplyStartupToolboxes();
    ApplyStartupOptions();
    // Zoom reads 0..3 and the three-item choice takes 3 as its last item.
    const int zoom = std::clamp(engine_->ReadSettingInt(StartupSection, "Zoom", 1), 0, 3);
    QSignalBlocker block(zoomLevel_);
    // Zoom 3 and zoom 2 both select button 2, the last of the three.
    zoomLevel_->button(std::min(zoom, 2))->setChecked(true);
}

void MainWindow::ApplyStartupToolboxes() {
    for (ToolboxId id : ToolboxIds) {
        const StartupKey& box = ToolboxKeys[SlotOf(id)];
        const bool open = StartChoice(box.Key, box.Default);
        ViewAction(id)->setChecked(open);
        column_->SetOpen(id, open);
    }
    // Calling Tree builds the warnings list when the warnings box starts open.
    if (!column_->Box(ToolboxId::Warnings)->Folded()) warnings_->Tree();
    column_->Restack();
}

void MainWindow::ApplyStartupOptions() {
    for (std::size_t i = 0; i < OptionKeys.size(); ++i)
        options_->SetChecked(int(i), StartOption(OptionKeys[i]));
    // Only the three hide options go to the engine here. Both border reaches the engine through
    // BorderOption when the pages are set.
    engine_->SetHideButtons(OptionOn(OptionItem::HideButtons));
    engine_->SetHideItemBackgrounds(OptionOn(OptionItem::HideItems));
    engine_->SetHideTabs(OptionOn(OptionItem::HideTabs));
}
