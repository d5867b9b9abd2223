#pragma once

#include "app/chooser_folders.h"
#include "engine/settings/prompt.h"

#include <QString>
#include <optional>

class QWidget;

// Every message box, file chooser and shell call of the windows goes through this object,
// so the widget tests can answer them without a real modal window.
class DialogService : public IPrompt {
public:
    // A filter in the classic "Description|*.ext|Any File (*.*)|*.*" form.
    struct FileRequest {
        QString Title;
        QString Filter;
        QString DefaultExtension;
        // The name the chooser proposes, e.g. "BorderImage"; may be empty.
        QString DefaultName = {};
        // What is being chosen, when there is one (the document, a field's path): the
        // chooser starts in its folder. The choosers put where they start here.
        QString Folder = {};
        FileKind Kind = FileKind::Table;
        // Where the chooser starts when neither Folder nor the last folder of Kind exists.
        QString Fallback = {};
    };

    void SetParent(QWidget* parent) { parent_ = parent; }
    QWidget* Parent() const { return parent_; }

    PromptButton Show(const PromptRequest& request) override;
    // The choosers start as ChooserFolders says and remember where the user chose.
    std::optional<QString> OpenFileName(FileRequest request);
    // Asks before it replaces an existing file.
    std::optional<QString> SaveFileName(FileRequest request);
    // Title, Folder, Kind and Fallback of request count.
    std::optional<QString> FolderName(FileRequest request);
    // Opens a document with the program the desktop associates with it; false when there is
    // none or it could not be started.
    virtual bool OpenDocument(const QString& path);
    virtual void Beep();

protected:
    // The desktop's own choosers, started in request.Folder.
    virtual std::optional<QString> AskOpenFileName(const FileRequest& request);
    virtual std::optional<QString> AskSaveFileName(const FileRequest& request);
    virtual std::optional<QString> AskFolderName(const QString& title, const QString& folder);

    QWidget* parent_ = nullptr;

private:
    // Where a chooser of request's kind starts, and what it chose, remembered.
    FileRequest Started(FileRequest request) const;
    std::optional<QString> Remembered(FileKind kind, std::optional<QString> chosen, bool folder);

    ChooserFolders folders_;
};

// "Text (*.txt)|*.txt|Any (*.*)|*.*" becomes Qt's "Text (*.txt);;Any (*.*)".
QString ToQtFilter(const QString& classicFilter);
