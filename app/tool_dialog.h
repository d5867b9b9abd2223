#pragma once

#include "engine/settings/prompt.h"

#include <QDialog>
#include <string>

class DialogService;
class QStatusBar;

// What the tool dialogs share: a status bar that shows the long hint of the control under
// the pointer and the "Confirmation..." question. Escape closes them as Cancel when it is
// pressed, wherever the focus is: a field's input method may keep the key's release.
class ToolDialog : public QDialog {
    Q_OBJECT
public:
    ToolDialog(const QString& caption, QSize clientSize, DialogService& dialogs, QWidget* parent);

    QStatusBar* StatusBar() const { return statusBar_; }

protected:
    // For a dialog laid out by a layout rather than by coordinates: fixes the client area
    // to body's natural size, body at its top and the status bar below it.
    void FitClientTo(QWidget* body);
    // Gives a control its hint; the status bar shows the text after the "|".
    static void SetHint(QWidget* control, const char* hint);
    // Asks the Yes/No question (No the default), centred on this dialog; true on Yes.
    bool Confirm(const std::string& text);
    // Shows an information box with details, centred on this dialog.
    void Inform(const std::string& text, const std::string& details);
    // Shows an error box, centred on this dialog.
    void Refuse(const std::string& text);

    bool event(QEvent* event) override;

private:
    PromptButton AskHere(const PromptRequest& request);

    DialogService& dialogs_;
    QStatusBar* statusBar_;
};
