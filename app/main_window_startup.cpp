#include "app/main_window.h"

#include "app/about_window.h"
#include "app/check_list.h"
#include "app/dialog_service.h"
#include "app/quick_configuration.h"
#include "app/table_view.h"
#include "app/text_convert.h"
#include "app/toolbox.h"

#include "engine/core/editor_core.h"
#include "engine/editing/layout_check.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <algorithm>

namespace {

constexpr const char* StartupSection = "Startup";

} // namespace

bool MainWindow::Startup() {
    ReloadAll(true);
    engine_->LoadRecent();
    ReportSettingsProblem();
    const int splash = std::clamp(engine_->ReadSettingInt(StartupSection, "SplashScreen", 2), 0, 5);
    if (splash != 0) AboutBox().ShowSplash(splash * 1000);
    const std::string configured = engine_->CurrentSettings().TxtFile;
    if (!engine_->LoadTable("", TableLoad::AtStartup)) OpenBuiltInTableInstead(configured);
    SetDocumentHint(ToQ(engine_->DocumentHint()));
    EnableExpansionChoices(!IsClassic(engine_->Table()));
    ApplyStartupChoices();
    engine_->SetLowRes(resolution_->checkedId() == 0);
    engine_->SetClassic(game_->checkedId() == 0);
    UpdateComboBoxValues(false);
    Prepare();
    ComboBox2Change();
    RefreshWarnings();
    // The configuration in force is not offered in the list.
    const Configuration current = CurrentConfiguration();
    engine_->Recent().RemoveRecent(current.Txt, current.Dir, current.Plt);
    BuildRecentMenu();
    folderChooserStart_ = ToQ(engine_->CurrentSettings().WorkingDir);
    return true;
}

// The error box has told why the table cannot be read; the program goes on with the
// compiled-in expansion table rather than locking the user out at every start.
void MainWindow::OpenBuiltInTableInstead(const std::string& unreadable) {
    unreadableStartupTable_ = unreadable;
    engine_->SetDocumentFile("");
    engine_->LoadTable("");
}

void MainWindow::ReloadAll(bool readPaths) {
    engine_->OpenSettings(readPaths);
    engine_->ReloadPreview(readPaths);
    ReportGraphicsOrigins();
    ReportMissingWorkingDir();
    ShowPaletteNote();
}

void MainWindow::ReportGraphicsOrigins() {
    const GraphicsOrigins& origins = engine_->Origins();
    QString text = QStringLiteral("Graphics: %1 from files, %2 built-in")
                       .arg(origins.FromFiles.size())
                       .arg(origins.BuiltIn.size());
    // A file that could not be read is named with the reason, not drawn as an empty one.
    QStringList unreadable;
    for (const auto& [file, reason] : origins.Unreadable)
        unreadable << ToQ(file + ": " + reason);
    if (!unreadable.isEmpty()) text += QStringLiteral(", %1 unreadable").arg(unreadable.size());
    graphicsOrigins_->setText(text);
    graphicsOrigins_->setToolTip(unreadable.join(QLatin1Char('\n')));
}

// A configured working directory that is missing is told once, not silently replaced by
// the program's folder at every reload.
void MainWindow::ReportMissingWorkingDir() {
    const std::string& missing = engine_->CurrentSettings().MissingWorkingDir;
    if (missing.empty() || missing == reportedWorkingDir_) return;
    reportedWorkingDir_ = missing;
    dialogs_.Show({PromptKind::Warning, "Working directory",
                   "The working directory does not exist:\r\n" + missing +
                       "\r\n\r\nGraphics and Inventory.txt are looked for in the program's "
                       "folder instead.",
                   PromptButtons::Ok, PromptButton::Ok});
}

// An Options.ini that cannot be read leaves the compiled-in settings in force; say so rather
// than start with settings the user did not expect.
void MainWindow::ReportSettingsProblem() {
    const std::string& problem = engine_->SettingsProblem();
    if (problem.empty()) return;
    dialogs_.Show({PromptKind::Error, "Error",
                   problem + "\r\n\r\nThe compiled-in settings are used instead.",
                   PromptButtons::Ok, PromptButton::Ok});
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
    SetChoice(resolution_,
              expansion && engine_->ReadSettingBool(StartupSection, "Resolution", true) ? 1 : 0);
    SetChoice(game_, expansion && engine_->ReadSettingBool(StartupSection, "Game", true) ? 1 : 0);
}

void MainWindow::SetOrbRange() {
    QSignalBlocker block(orbLevel_);
    orbLevel_->setMaximum(engine_->OrbGap());
    orbLevel_->setValue(orbLevel_->maximum());
}

void MainWindow::Prepare() {
    constexpr const char* LayerKeys[4] = {"Border", "Frames", "GUI", "Grid"};
    for (int i = 0; i < 4; ++i)
        layers_->SetChecked(i, engine_->ReadSettingBool(StartupSection, LayerKeys[i], true));
    ApplyLayers();
    SetOrbRange();
    {
        QSignalBlocker block(parts_);
        parts_->setCurrentIndex(
            std::clamp(engine_->ReadSettingInt(StartupSection, "SelectedPart", 1), 0, 11));
    }
    // Absent keys take the exported template's values: the two toolboxes a user needs first.
    struct BoxKey {
        const char* Key;
        bool Open;
    };
    constexpr BoxKey BoxKeys[BoxCount] = {{"ToolMain", true},
                                          {"ToolEdite", true},
                                          {"ToolZoom", false},
                                          {"ToolOptions", false},
                                          {"ToolWarnings", false}};
    for (int i = 0; i < BoxCount; ++i) {
        const bool open = engine_->ReadSettingBool(StartupSection, BoxKeys[i].Key, BoxKeys[i].Open);
        viewActions_[i]->setChecked(open);
        if (boxes_[i]->Folded() == open) boxes_[i]->Toggle();
    }
    if (!boxes_[BoxWarnings]->Folded()) WarningsTree();
    StackToolboxes();
    struct OptionKey {
        const char* Key;
        bool Default;
    };
    constexpr OptionKey OptionKeys[8] = {{"BothBorder", false},    {"HideButons", false},
                                         {"HideItem", false},      {"HideOther", false},
                                         {"DrawInfo", true},       {"ZoomRect", true},
                                         {"PreventMoving", false}, {"PreventResizing", false}};
    for (int i = 0; i < 8; ++i)
        options_->SetChecked(
            i, engine_->ReadSettingBool(StartupSection, OptionKeys[i].Key, OptionKeys[i].Default));
    engine_->SetHideButtons(OptionOn(OptionItem::HideButtons));
    engine_->SetHideItemBackgrounds(OptionOn(OptionItem::HideItems));
    engine_->SetHideTabs(OptionOn(OptionItem::HideTabs));
    // Zoom reads 0..3 and the three-item choice takes 3 as its last item.
    const int zoom = std::clamp(engine_->ReadSettingInt(StartupSection, "Zoom", 1), 0, 3);
    QSignalBlocker block(zoomLevel_);
    zoomLevel_->button(std::min(zoom, 2))->setChecked(true);
}

bool MainWindow::ConfirmQuit() {
    if (dialogs_.Show({PromptKind::Confirmation, "Confirmation...",
                       "All nonsaved data will be lost.\r\n\r\nQuit anyway?", PromptButtons::YesNo,
                       PromptButton::No}) != PromptButton::Yes)
        return false;
    const Settings& settings = engine_->CurrentSettings();
    const bool standIn = settings.TxtFile.empty() && !unreadableStartupTable_.empty();
    const WriteOutcome saved =
        engine_->WriteQuitSettings(standIn ? unreadableStartupTable_ : settings.TxtFile);
    // The program quits all the same; the user learns what was not kept, and why.
    if (!saved)
        dialogs_.Show(
            {PromptKind::Error, "Error",
             saved.Error +
                 "\r\n\r\nThe recent configurations and paths of this session are not saved.",
             PromptButtons::Ok, PromptButton::Ok});
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (ConfirmQuit())
        event->accept();
    else
        event->ignore();
}
