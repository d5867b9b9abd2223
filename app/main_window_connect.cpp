/*
 * Connects the window's controls, the editing panel, the tool column, the warnings list, the
 * preview's pointer and key signals, the warnings timer and the page tabs to the window's
 * handlers. ConnectControls does all of it in one pass and needs every widget it names to exist
 * already. Each connection is made once, so calling it a second time would run each handler twice
 * per signal.
 */
#include "app/main_window.h"

#include "app/check_list.h"
#include "app/editing_panel.h"
#include "app/preview_widget.h"
#include "app/tool_column.h"
#include "app/warning_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>

void MainWindow::ConnectControls() {
    // Choices changed from code block these signals; a user's change runs the handler.
    connect(game_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // idToggled fires for the button that loses its check as well as the one that gains it, so
        // the handler runs once per choice: true for a game, false for a resolution.
        if (checked) OnGameOrResolutionChosen(true);
    });
    connect(resolution_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) OnGameOrResolutionChosen(false);
    });
    // A panel picked in the chooser and a part picked in the editing panel run the same handler.
    connect(panels_, &QComboBox::currentIndexChanged, this, &MainWindow::OnPanelOrPartChosen);
    connect(editing_.get(), &EditingPanel::PartChosen, this, &MainWindow::OnPanelOrPartChosen);
    connect(editing_.get(), &EditingPanel::FieldCommitted, this, &MainWindow::AfterFieldCommitted);
    // The refusal stays in the status bar for eight seconds (8000 ms).
    connect(editing_.get(), &EditingPanel::Refused, this,
            [this](const QString& message) { statusBar()->showMessage(message, 8000); });
    connect(layers_, &CheckList::ItemToggled, this, &MainWindow::OnLayersChanged);
    // The list reports a plain item index, which becomes an OptionItem before the handler runs.
    connect(options_, &CheckList::ItemToggled, this,
            [this](int item) { OnOptionChanged(OptionItem(item)); });
    // clicked fires only on a user's click, not on setChecked, whereas the slider's valueChanged
    // fires on every step, including changes made from code.
    connect(poisoned_, &QCheckBox::clicked, this, &MainWindow::OnOrbChanged);
    connect(unused_, &QCheckBox::clicked, this, &MainWindow::OnOrbChanged);
    connect(orbLevel_, &QSlider::valueChanged, this, &MainWindow::OnOrbChanged);
    // A new zoom level redraws the zoom box at the last pointer position, without waiting for the
    // pointer to move.
    connect(zoomLevel_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) Zoom(lastPointer_.x(), lastPointer_.y());
    });
    connect(column_, &ToolColumn::CaptionReleased, this,
            [this](ToolboxId id) { ViewAction(id)->trigger(); });
    connect(column_, &ToolColumn::Refolded, this, &MainWindow::AfterRefold);
    connect(warnings_.get(), &WarningList::WarningChosen, this, &MainWindow::OnWarningChosen);

    connect(preview_, &PreviewWidget::MouseDown, this, &MainWindow::OnPreviewPressed);
    connect(preview_, &PreviewWidget::MouseMove, this, &MainWindow::OnPreviewPointerMoved);
    connect(preview_, &PreviewWidget::MouseUp, this, &MainWindow::OnPreviewReleased);
    connect(preview_, &PreviewWidget::KeyDown, this, &MainWindow::OnPreviewKey);
    // OnPreviewKey restarts this timer on each key press, so one timeout follows a run of presses.
    warningsTimer_.setSingleShot(true);
    connect(&warningsTimer_, &QTimer::timeout, this, &MainWindow::OnWarningsDelayOver);
    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::OnPageChanged);
}
