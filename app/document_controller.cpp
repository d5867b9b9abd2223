#include "app/document_controller.h"

#include "app/dialog_service.h"
#include "app/document_view.h"
#include "app/text_convert.h"

#include "engine/core/editor_core.h"

#include <QDir>
#include <QFileInfo>

namespace {

const DialogService::FileRequest TableFileRequest = {
    QString(), QStringLiteral("Textual Inventory File (*.txt)|*.txt|Any File (*.*)|*.*"),
    QStringLiteral("txt"), QString()};

PromptRequest Question(const char* title, std::string text, PromptButtons buttons) {
    return {PromptKind::Confirmation, title, std::move(text), buttons,
            buttons == PromptButtons::YesNoCancel ? PromptButton::Cancel : PromptButton::No};
}

// The file in a folder whose name is name in any letter case, else name there.
QString FileInFolderNoCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return dir.filePath(name);
}

} // namespace

std::string DocumentController::DocumentName() const {
    const std::string& file = engine_.CurrentSettings().TxtFile;
    return file.empty() ? "the built-in table" : file;
}

// What a question that replaces the document adds when the document has unsaved changes.
std::string DocumentController::UnsavedChangesNote() const {
    if (!engine_.IsModified()) return {};
    return "\r\nThe changes to " + DocumentName() + " have not been saved.";
}

DocumentController::DocumentController(EditorCore& engine, DialogService& dialogs,
                                       DocumentView& view, const QString& programDir,
                                       QMenu* fileMenu, QWidget* window)
    : engine_(engine), dialogs_(dialogs), view_(view), programDir_(programDir), window_(window),
      recent_(engine, fileMenu) {
    connect(&recent_, &RecentConfigurations::Chosen, this, &DocumentController::OpenRecent);
}

// What follows every command that replaced the document: choices from [Startup], the panel
// list, the selection, an empty history and fresh warnings.
void DocumentController::AfterDocumentChange() {
    view_.ShowDocumentHint();
    view_.ShowNewDocument();
    engine_.ClearHistory();
    view_.RefreshWarnings();
}

// A table that fails to load leaves the previous table and document name in place and the
// program goes on with everything as it was; false then.
bool DocumentController::LoadOrKeep(const std::string& previous) {
    if (engine_.LoadTable(previous, TableLoad::MidSession)) return true;
    engine_.SetDocumentFile(previous);
    return false;
}

// Table choosers open where the document lives, else where a table was last chosen, else in
// the working directory.
DialogService::FileRequest DocumentController::TableRequest(const QString& title) const {
    DialogService::FileRequest request = TableFileRequest;
    request.Title = title;
    request.Folder = ToQ(engine_.CurrentSettings().TxtFile);
    request.Fallback = ToQ(engine_.CurrentSettings().WorkingDir);
    return request;
}

// Replaces the document with the table in file; everything stays when it cannot be read.
void DocumentController::OpenDocumentFile(const QString& file) {
    const PathConfiguration previous = recent_.Current();
    engine_.SetDocumentFile(FromQ(file));
    if (!LoadOrKeep(previous.Txt)) return;
    view_.ShowPreviewPage();
    AfterDocumentChange();
    recent_.RecordSwitch(previous);
}

void DocumentController::New() {
    const PromptButton kind = dialogs_.Show(Question(
        "New...",
        "Make new inventory.txt file on desired location. \r\nPress 'Yes' to make Classic "
        "version of file \r\nor 'No' for Expansion one.\r\n\r\nAll nonsaved data will be lost." +
            UnsavedChangesNote(),
        PromptButtons::YesNoCancel));
    if (kind != PromptButton::Yes && kind != PromptButton::No) return;
    const auto folder = dialogs_.FolderName(TableRequest(QStringLiteral("New...")));
    if (!folder) return;
    // Game files come in any letter case: an "inventory.txt" there is the one to replace.
    const QString target = FileInFolderNoCase(*folder, QStringLiteral("Inventory.txt"));
    if (QFileInfo::exists(target) &&
        dialogs_.Show(Question("File exists",
                               "Inventory.txt exists in the selected folder:\r\n" + FromQ(target) +
                                   "\r\nDo you want to overwrite it?",
                               PromptButtons::YesNo)) != PromptButton::Yes)
        return;
    if (!engine_.WriteTableTemplate(kind == PromptButton::Yes, FromQ(target))) return;
    OpenDocumentFile(target);
}

void DocumentController::Open() {
    const auto file = dialogs_.OpenFileName(TableRequest(QStringLiteral("Open...")));
    if (!file) return;
    OpenTable(*file);
}

bool DocumentController::CompareWith() {
    const auto file = dialogs_.OpenFileName(TableRequest(QStringLiteral("Compare with...")));
    if (!file) return false;
    auto other = engine_.ReadOtherTable(FromQ(*file));
    if (!other) return false;
    engine_.CompareWith(std::move(*other), FromQ(*file));
    return true;
}

void DocumentController::OpenTable(const QString& file) {
    if (dialogs_.Show(Question("Confirmation...",
                               "All nonsaved data will be lost." + UnsavedChangesNote() +
                                   "\r\n\r\nContinue anyway?",
                               PromptButtons::YesNo)) != PromptButton::Yes)
        return;
    OpenDocumentFile(file);
}

// At start nothing is unsaved yet: the table replaces the configured one without a question.
void DocumentController::OpenTableAtStart(const QString& file) {
    OpenDocumentFile(file);
}

// Save replaces only the document's own file. Without one (the compiled-in table, or a file
// that moved away) it asks where, as Save As does, rather than replacing another table.
void DocumentController::Save() {
    const std::string document = engine_.CurrentSettings().TxtFile;
    if (document.empty() || !QFileInfo(ToQ(document)).isFile()) {
        SaveAs();
        return;
    }
    // Once the user agreed to replace this document's file, each later Save just saves.
    if (overwriteConfirmed_ != document &&
        dialogs_.Show(Question("Save...",
                               "Loaded Inventory.txt will be overwritten with new "
                               "values.\r\nThis action can't be undone.\r\n\r\nOverwriting:\r\n" +
                                   document + "\r\n\r\nAre you sure?",
                               PromptButtons::YesNo)) != PromptButton::Yes)
        return;
    overwriteConfirmed_ = document;
    if (!AgreeToReplaceOutsideVersion(document)) return;
    engine_.WriteTable(document);
}

// Another program saved the file since it was read: a version the user may not have seen,
// asked about at every Save that would replace it.
bool DocumentController::AgreeToReplaceOutsideVersion(const std::string& document) {
    return !fileWatcher_.ChangedSinceRead() ||
           dialogs_.Show(Question("Save...",
                                  document + " changed on disk since it was read; replace it?",
                                  PromptButtons::YesNo)) == PromptButton::Yes;
}

void DocumentController::SaveAs() {
    const auto file = dialogs_.SaveFileName(TableRequest(QStringLiteral("Save As...")));
    if (!file) return;
    // The document takes the new name only once the table is there.
    if (!engine_.WriteTable(FromQ(*file))) return;
    const PathConfiguration previous = recent_.Current();
    engine_.SetDocumentFile(FromQ(*file));
    overwriteConfirmed_ = engine_.CurrentSettings().TxtFile;
    view_.ShowDocumentHint();
    recent_.RecordSwitch(previous);
}

// "Yes" reads the table Options.ini names, which may not be the open one: the question
// names it, and the unsaved changes it would drop.
void DocumentController::Reload() {
    const std::string configured = engine_.ReadSettingString("Settings", "Working_TXT", "");
    const std::string yesOpens = configured.empty()
                                     ? "the working directory's Inventory.txt"
                                     : engine_.FindProgramFile(configured).value_or(configured);
    PromptRequest question =
        Question("Reload...",
                 "All graphic will be reloaded according to Options.ini file or internal "
                 "values.\r\nWould you like to reload Inventory.txt too?\r\n\r\n'Reload table' "
                 "reads " +
                     yesOpens + "." + UnsavedChangesNote(),
                 PromptButtons::YesNoCancel);
    question.YesText = "Reload table";
    question.NoText = "Keep table";
    const PromptButton answer = dialogs_.Show(question);
    if (answer == PromptButton::Yes) {
        SwitchConfiguration({}, true, true);
    } else if (answer == PromptButton::No) {
        Settings settings;
        settings.TxtFile = engine_.CurrentSettings().TxtFile;
        SwitchConfiguration(settings, true, false);
    }
}
