#include "app/document_controller.h"

#include "app/dialog_service.h"
#include "app/document_view.h"
#include "app/text_convert.h"

#include "engine/core/editor_core.h"

// The session's start and end: the settings, the table and the recent list at start-up, and
// what quitting keeps.

void DocumentController::OpenSettings() {
    ReloadAll(true);
    engine_.LoadRecent();
    ReportSettingsProblem();
}

// A table that cannot be read has been explained by the error box; the program goes on with
// the compiled-in expansion table rather than locking the user out at every start.
// A configured table that is missing is said so too, and both stay configured and one click
// away in the recent list: the file may be back (a remounted drive, a checkout) next time.
void DocumentController::OpenStartupTable() {
    const Settings& settings = engine_.CurrentSettings();
    std::string configured = settings.TxtFile;
    if (!settings.MissingTxtFile.empty()) {
        configured = settings.MissingTxtFile;
        dialogs_.Show({PromptKind::Error, "Error",
                       "The table Options.ini names cannot be read, so the built-in table "
                       "opens instead.",
                       PromptButtons::Ok, PromptButton::Ok,
                       configured + ": No such file or directory"});
    } else if (engine_.LoadTable("", TableLoad::AtStartup)) {
        return;
    }
    unreadableStartupTable_ = configured;
    engine_.Recent().AddRecent(configured, settings.WorkingDir, settings.PaletteFile);
    engine_.SetDocumentFile("");
    engine_.LoadTable("");
}

// The configuration in force is not offered in the list.
void DocumentController::ListRecentConfigurations() {
    recent_.ListAllButCurrent();
    folderChooserStart_ = ToQ(engine_.CurrentSettings().WorkingDir);
}

void DocumentController::ReloadAll(bool readPaths) {
    engine_.OpenSettings(readPaths);
    engine_.ReloadPreview(readPaths);
    view_.ShowGraphicsOrigins();
    ReportMissingWorkingDir();
    view_.ShowPaletteNote();
}

// A configured working directory that is missing is told once, not silently replaced by
// the program's folder at every reload.
void DocumentController::ReportMissingWorkingDir() {
    const std::string& missing = engine_.CurrentSettings().MissingWorkingDir;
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
void DocumentController::ReportSettingsProblem() {
    const std::string& problem = engine_.SettingsProblem();
    if (problem.empty()) return;
    dialogs_.Show({PromptKind::Error, "Error",
                   problem + "\r\n\r\nThe compiled-in settings are used instead.",
                   PromptButtons::Ok, PromptButton::Ok});
}

// With unsaved changes the choice is Save (Yes), Discard (No) or Cancel; a save that does
// not happen keeps the program open.
bool DocumentController::AgreeToQuit() {
    if (!engine_.IsModified())
        return dialogs_.Show({PromptKind::Confirmation, "Confirmation...",
                              "All nonsaved data will be lost.\r\n\r\nQuit anyway?",
                              PromptButtons::YesNo, PromptButton::No}) == PromptButton::Yes;
    const PromptButton answer = dialogs_.Show(
        {PromptKind::Confirmation, "Confirmation...",
         "The changes to " + DocumentName() +
             " have not been saved.\r\n\r\nSave them before quitting? 'Yes' saves, 'No' "
             "discards them.",
         PromptButtons::YesNoCancel, PromptButton::Cancel});
    if (answer == PromptButton::Yes) Save();
    if (answer == PromptButton::Yes) return !engine_.IsModified();
    return answer == PromptButton::No;
}

bool DocumentController::ConfirmQuit(const std::vector<IniAssignment>& sessionKeys) {
    if (!AgreeToQuit()) return false;
    const Settings& settings = engine_.CurrentSettings();
    const bool standIn = settings.TxtFile.empty() && !unreadableStartupTable_.empty();
    const WriteOutcome saved = engine_.WriteQuitSettings(
        standIn ? unreadableStartupTable_ : settings.TxtFile, sessionKeys);
    // The program quits all the same; the user learns what was not kept, and why.
    if (!saved)
        dialogs_.Show(
            {PromptKind::Error, "Error",
             saved.Error +
                 "\r\n\r\nThe recent configurations, paths and window layout of this session are "
                 "not saved.",
             PromptButtons::Ok, PromptButton::Ok});
    return true;
}
