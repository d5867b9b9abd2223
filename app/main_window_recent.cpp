#include "app/main_window.h"

#include "app/dialog_service.h"
#include "app/quick_configuration.h"
#include "app/recent_menu_item.h"
#include "app/text_convert.h"

#include "engine/core/editor_core.h"

#include <QLabel>
#include <QMenu>

namespace {

// The items of "File" before the recent ones: New, Open, Save, Save As, Quit.
constexpr int FixedFileItems = 5;

} // namespace

MainWindow::Configuration MainWindow::CurrentConfiguration() const {
    const Settings& settings = engine_->CurrentSettings();
    return {settings.TxtFile, settings.WorkingDir, settings.PaletteFile};
}

// The configuration left goes to the top of the list; the one now in force leaves it.
void MainWindow::RecordSwitch(const Configuration& previous) {
    engine_->Recent().AddRecent(previous.Txt, previous.Dir, previous.Plt);
    const Configuration current = CurrentConfiguration();
    engine_->Recent().RemoveRecent(current.Txt, current.Dir, current.Plt);
    BuildRecentMenu();
}

void MainWindow::BuildRecentMenu() {
    const QList<QAction*> items = fileMenu_->actions();
    for (qsizetype i = FixedFileItems; i < items.size(); ++i) {
        fileMenu_->removeAction(items[i]);
        items[i]->deleteLater();
    }
    recentActions_.clear();
    const RecentList& entries = engine_->Recent().Entries();
    for (int j = 0; j < RecentCount; ++j) {
        if (entries[std::size_t(j)].Empty) continue;
        if (recentActions_.empty()) fileMenu_->addSeparator();
        QAction* item =
            AddRecentItem(fileMenu_, entries[std::size_t(j)], int(recentActions_.size()));
        connect(item, &QAction::triggered, this, [this, j] { ClickMenuItem(j + 1); });
        recentActions_.push_back(item);
    }
}

void MainWindow::ClickMenuItem(int tag) {
    const RecentEntry entry = engine_->Recent().Entries()[std::size_t(tag - 1)];
    if (entry.Empty) return;
    const Configuration previous = CurrentConfiguration();
    Settings settings;
    settings.TxtFile = entry.Txt;
    settings.WorkingDir = entry.Dir;
    settings.PaletteFile = entry.Plt;
    SwitchConfiguration(settings, false, true);
    RecordSwitch(previous);
}

void MainWindow::Quickconfiguration1Click() {
    const bool noFile = engine_->HasNoExternalFile();
    const Configuration previous = noFile ? Configuration() : CurrentConfiguration();
    QuickConfigurationDialog* dialog = QuickConfiguration();
    dialog->SetFields(ToQ(previous.Plt), ToQ(previous.Dir), ToQ(previous.Txt));
    if (dialog->exec() != QDialog::Accepted) return;
    const std::string palette = FromQ(dialog->PaletteField());
    const std::string workingDir = FromQ(dialog->WorkingDirField());
    const std::string txtFile = FromQ(dialog->TxtField());
    const WriteOutcome saved = engine_->WritePathSettings(palette, txtFile, workingDir);
    // Claiming the configuration saved when it was not would send the user to restart for
    // nothing: say what failed instead.
    if (!saved) {
        dialogs_.Show(
            {PromptKind::Error, "Error", saved.Error, PromptButtons::Ok, PromptButton::Ok});
        return;
    }
    if (dialogs_.Show({PromptKind::Confirmation, "Update",
                       "Configuration has beed saved. You must restart application\r\nor reload "
                       "it for changes to take effect.\r\n\r\nDo you want to reload now?",
                       PromptButtons::YesNo, PromptButton::No}) != PromptButton::Yes)
        return;
    Settings settings;
    settings.TxtFile = txtFile;
    settings.WorkingDir = workingDir;
    settings.PaletteFile = palette;
    SwitchConfiguration(settings, false, true);
    RecordSwitch(previous);
}

// Mod panel art is painted for the game's palette: drawn in the compiled-in one, its
// colours are off, which a user would otherwise take for a fault of the art.
void MainWindow::ShowPaletteNote() {
    const bool shown = engine_->FileArtInBuiltInPalette();
    if (shown && paletteNote_->text().isEmpty())
        paletteNote_->setText(QStringLiteral(
            "Panel art shown in the built-in palette: set the game's palette (F4)."));
    paletteNote_->setVisible(shown);
}
