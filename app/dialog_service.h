#pragma once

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
        QString Folder = {}; // where the chooser starts
    };

    void SetParent(QWidget* parent) { parent_ = parent; }
    QWidget* Parent() const { return parent_; }

    PromptButton Show(const PromptRequest& request) override;
    virtual std::optional<QString> OpenFileName(const FileRequest& request);
    // Asks before it replaces an existing file.
    virtual std::optional<QString> SaveFileName(const FileRequest& request);
    virtual std::optional<QString> FolderName(const QString& title, const QString& folder);
    // Opens a document with the program the desktop associates with it.
    virtual bool OpenDocument(const QString& path);
    virtual void Beep();

protected:
    QWidget* parent_ = nullptr;
};

// "Text (*.txt)|*.txt|Any (*.*)|*.*" becomes Qt's "Text (*.txt);;Any (*.*)".
QString ToQtFilter(const QString& classicFilter);
