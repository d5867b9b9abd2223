#include "app/document_controller.h"

#include "app/dialog_service.h"
#include "app/document_view.h"
#include "app/quick_configuration.h"
#include "app/text_convert.h"

#include "engine/core/editor_core.h"

// The recent configurations and the quick configuration, and the switch of configuration
// they and Reload make.

void DocumentController::OpenRecent(int entry) {
    const RecentEntry chosen = engine_.Recent().Entries()[std::size_t(entry)];
    if (chosen.Empty) return;
    const PathConfiguration previous = recent_.Current();
    Settings settings;
    settings.TxtFile = chosen.Txt;
    settings.WorkingDir = chosen.Dir;
    settings.PaletteFile = chosen.Plt;
    SwitchConfiguration(settings, false, true);
    recent_.RecordSwitch(previous);
}

QuickConfigurationDialog* DocumentController::QuickConfiguration() {
    if (!quickConfiguration_) {
        quickConfiguration_ = new QuickConfigurationDialog(dialogs_, programDir_, window_);
        quickConfiguration_->SetFolderChooserStart(folderChooserStart_);
    }
    return quickConfiguration_;
}

// The built-in table shows as empty fields: nothing of the user's is configured.
PathConfiguration DocumentController::ConfiguredPaths() const {
    return engine_.HasNoExternalFile() ? PathConfiguration() : recent_.Current();
}

QuickConfigurationDialog* DocumentController::FilledQuickConfiguration() {
    const PathConfiguration paths = ConfiguredPaths();
    QuickConfigurationDialog* dialog = QuickConfiguration();
    dialog->SetFields(ToQ(paths.Plt), ToQ(paths.Dir), ToQ(paths.Txt));
    return dialog;
}

void DocumentController::QuickConfigure() {
    const PathConfiguration previous = ConfiguredPaths();
    QuickConfigurationDialog* dialog = FilledQuickConfiguration();
    if (dialog->exec() != QDialog::Accepted) return;
    Settings settings;
    settings.PaletteFile = FromQ(dialog->PaletteField());
    settings.WorkingDir = FromQ(dialog->WorkingDirField());
    settings.TxtFile = FromQ(dialog->TxtField());
    const WriteOutcome saved =
        engine_.WritePathSettings(settings.PaletteFile, settings.TxtFile, settings.WorkingDir);
    // Claiming the configuration saved when it was not would send the user to restart for
    // nothing: say what failed instead.
    if (!saved) {
        dialogs_.Show(
            {PromptKind::Error, "Error", saved.Error, PromptButtons::Ok, PromptButton::Ok});
        return;
    }
    if (dialogs_.Show({PromptKind::Confirmation,
                       "Update",
                       "Configuration has beed saved. You must restart application\r\nor reload "
                       "it for changes to take effect.\r\n\r\nDo you want to reload now?",
                       PromptButtons::YesNo,
                       PromptButton::No,
                       {},
                       "Reload now",
                       "Later"}) != PromptButton::Yes)
        return;
    SwitchConfiguration(settings, false, true);
    recent_.RecordSwitch(previous);
}

void DocumentController::SwitchConfiguration(const Settings& settings, bool readPaths,
                                             bool reloadTable) {
    unreadableStartupTable_.clear();
    engine_.CloseSettings();
    const std::string previous = engine_.CurrentSettings().TxtFile;
    engine_.SetProgramDir(FromQ(programDir_));
    engine_.UsePaths(settings);
    engine_.SetBorderMode(view_.BorderOption());
    ReloadAll(readPaths);
    if (!reloadTable) engine_.SetDocumentFile(previous);
    // A table that cannot be read keeps the choices and the history with the old table.
    const bool replaced = reloadTable && LoadOrKeep(previous);
    if (replaced) view_.FitChoicesToTable();
    view_.ShowDocumentHint();
    view_.RedrawConfiguration();
    // Reloading the graphics only leaves the document and its history as they are.
    if (replaced) engine_.ClearHistory();
    if (replaced) view_.RefreshWarnings();
}
