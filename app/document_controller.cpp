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

} // namespace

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
        "version of file \r\nor 'No' for Expansion one.\r\n\r\nAll nonsaved data will be lost.",
        PromptButtons::YesNoCancel));
    if (kind != PromptButton::Yes && kind != PromptButton::No) return;
    const auto folder = dialogs_.FolderName(TableRequest(QStringLiteral("New...")));
    if (!folder) return;
    const QString target = QDir(*folder).filePath(QStringLiteral("Inventory.txt"));
    if (QFileInfo::exists(target) &&
        dialogs_.Show(Question("File exists",
                               "Inventory.txt exist in selected folder.\r\nDo you want to "
                               "overwrite?",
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

void DocumentController::OpenTable(const QString& file) {
    if (dialogs_.Show(Question("Confirmation...",
                               "All nonsaved data will be lost.\r\n\r\nContinue anyway?",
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
    if (dialogs_.Show(Question("Save...",
                               "Loaded Inventory.txt will be overwrited with new "
                               "values.\r\nThis action can't be undone.\r\n\r\nOverwriting:\r\n" +
                                   document + "\r\n\r\nAre you sure?",
                               PromptButtons::YesNo)) != PromptButton::Yes)
        return;
    engine_.WriteTable(document);
}

void DocumentController::SaveAs() {
    const auto file = dialogs_.SaveFileName(TableRequest(QStringLiteral("Save As...")));
    if (!file) return;
    // The document takes the new name only once the table is there.
    if (!engine_.WriteTable(FromQ(*file))) return;
    const PathConfiguration previous = recent_.Current();
    engine_.SetDocumentFile(FromQ(*file));
    view_.ShowDocumentHint();
    recent_.RecordSwitch(previous);
}

void DocumentController::Reload() {
    PromptRequest question =
        Question("Reload...",
                 "All graphic will be reloaded acording to Options.ini file or internal "
                 "values.\r\nWould you like to reload Inventory.txt too?",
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
