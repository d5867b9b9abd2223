#include "app/main_window.h"

#include "app/check_list.h"
#include "app/dialog_service.h"
#include "app/text_convert.h"

#include "engine/core/editor_core.h"
#include "engine/settings/resources.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QSlider>
#include <QTabWidget>

namespace {

const DialogService::FileRequest TableFileRequest = {
    QString(), QStringLiteral("Textual Inventory File (*.txt)|*.txt|Any File (*.*)|*.*"),
    QStringLiteral("txt"), QString()};

PromptRequest Question(const char* title, std::string text, PromptButtons buttons) {
    return {PromptKind::Confirmation, title, std::move(text), buttons,
            buttons == PromptButtons::YesNoCancel ? PromptButton::Cancel : PromptButton::No};
}

} // namespace

// What follows every command that replaced the document: choices from [Startup], the panel
// list, the selection, an empty history and fresh warnings.
void MainWindow::AfterDocumentChange() {
    SetDocumentHint(ToQ(engine_->DocumentHint()));
    EnableExpansionChoices(!IsClassic(engine_->Table()));
    ApplyStartupChoices();
    UpdateComboBoxValues(false);
    ComboBox2Change();
    engine_->ClearHistory();
    RefreshWarnings();
}

// A table that fails to load leaves the previous table and document name in place and the
// program goes on with everything as it was; false then.
bool MainWindow::LoadOrKeep(const std::string& previous) {
    if (engine_->LoadTable(previous, TableLoad::MidSession)) return true;
    engine_->SetDocumentFile(previous);
    return false;
}

// Choosers open where the document lives, else in the working directory.
QString MainWindow::StartFolder() const {
    const std::string& document = engine_->CurrentSettings().TxtFile;
    if (!document.empty()) {
        const QFileInfo file(ToQ(document));
        if (file.dir().exists()) return file.absolutePath();
    }
    return ToQ(engine_->CurrentSettings().WorkingDir);
}

// Replaces the document with the table in file; everything stays when it cannot be read.
void MainWindow::OpenDocumentFile(const QString& file) {
    const Configuration previous = CurrentConfiguration();
    engine_->SetDocumentFile(FromQ(file));
    if (!LoadOrKeep(previous.Txt)) return;
    pages_->setCurrentIndex(0);
    AfterDocumentChange();
    RecordSwitch(previous);
}

void MainWindow::New1Click() {
    const PromptButton kind = dialogs_.Show(Question(
        "New...",
        "Make new inventory.txt file on desired location. \r\nPress 'Yes' to make Classic "
        "version of file \r\nor 'No' for Expansion one.\r\n\r\nAll nonsaved data will be lost.",
        PromptButtons::YesNoCancel));
    if (kind != PromptButton::Yes && kind != PromptButton::No) return;
    const auto folder = dialogs_.FolderName(QStringLiteral("New..."), StartFolder());
    if (!folder) return;
    const QString target = QDir(*folder).filePath(QStringLiteral("Inventory.txt"));
    if (QFileInfo::exists(target) &&
        dialogs_.Show(Question("File exists",
                               "Inventory.txt exist in selected folder.\r\nDo you want to "
                               "overwrite?",
                               PromptButtons::YesNo)) != PromptButton::Yes)
        return;
    if (!engine_->WriteTableTemplate(kind == PromptButton::Yes, FromQ(target))) return;
    OpenDocumentFile(target);
}

void MainWindow::Open1Click() {
    auto request = TableFileRequest;
    request.Title = QStringLiteral("Open...");
    request.Folder = StartFolder();
    const auto file = dialogs_.OpenFileName(request);
    if (!file) return;
    if (dialogs_.Show(Question("Confirmation...",
                               "All nonsaved data will be lost.\r\n\r\nContinue anyway?",
                               PromptButtons::YesNo)) != PromptButton::Yes)
        return;
    OpenDocumentFile(*file);
}

// Save replaces only the document's own file. Without one (the compiled-in table, or a file
// that moved away) it asks where, as Save As does, rather than replacing another table.
void MainWindow::Save1Click() {
    const std::string document = engine_->CurrentSettings().TxtFile;
    if (document.empty() || !QFileInfo(ToQ(document)).isFile()) {
        SaveAs1Click();
        return;
    }
    if (dialogs_.Show(Question("Save...",
                               "Loaded Inventory.txt will be overwrited with new "
                               "values.\r\nThis action can't be undone.\r\n\r\nOverwriting:\r\n" +
                                   document + "\r\n\r\nAre you sure?",
                               PromptButtons::YesNo)) != PromptButton::Yes)
        return;
    engine_->WriteTable(document);
}

void MainWindow::SaveAs1Click() {
    auto request = TableFileRequest;
    request.Title = QStringLiteral("Save As...");
    request.Folder = StartFolder();
    const auto file = dialogs_.SaveFileName(request);
    if (!file) return;
    // The document takes the new name only once the table is there.
    if (!engine_->WriteTable(FromQ(*file))) return;
    const Configuration previous = CurrentConfiguration();
    engine_->SetDocumentFile(FromQ(*file));
    SetDocumentHint(ToQ(engine_->DocumentHint()));
    RecordSwitch(previous);
}

void MainWindow::Reload1Click() {
    const PromptButton answer = dialogs_.Show(
        Question("Reload...",
                 "All graphic will be reloaded acording to Options.ini file or internal "
                 "values.\r\nWould you like to reload Inventory.txt too?",
                 PromptButtons::YesNoCancel));
    if (answer == PromptButton::Yes) {
        SwitchConfiguration({}, true, true);
    } else if (answer == PromptButton::No) {
        Settings settings;
        settings.TxtFile = engine_->CurrentSettings().TxtFile;
        SwitchConfiguration(settings, true, false);
    }
}

void MainWindow::SwitchConfiguration(const Settings& settings, bool readPaths, bool reloadTable) {
    unreadableStartupTable_.clear();
    engine_->CloseSettings();
    const std::string previous = engine_->CurrentSettings().TxtFile;
    engine_->SetProgramDir(FromQ(programDir_));
    engine_->UsePaths(settings);
    engine_->SetBorderMode(BorderOption());
    ReloadAll(readPaths);
    if (!reloadTable) engine_->SetDocumentFile(previous);
    // A table that cannot be read keeps the choices and the history with the old table.
    const bool replaced = reloadTable && LoadOrKeep(previous);
    if (replaced) {
        const bool expansion = !IsClassic(engine_->Table());
        if (!expansion) {
            const QSignalBlocker blockGame(game_);
            const QSignalBlocker blockResolution(resolution_);
            game_->button(0)->setChecked(true);
            resolution_->button(0)->setChecked(true);
        }
        EnableExpansionChoices(expansion);
    }
    SetDocumentHint(ToQ(engine_->DocumentHint()));
    engine_->SetLowRes(resolution_->checkedId() == 0);
    engine_->SetClassic(game_->checkedId() == 0);
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    UpdateComboBoxValues(false);
    ComboBox2Change();
    SetOrbRange();
    DrawGrid();
    if (replaced || !reloadTable) engine_->ClearHistory();
    if (replaced) RefreshWarnings();
}
