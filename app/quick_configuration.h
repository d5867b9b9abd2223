#pragma once

#include "app/tool_dialog.h"

#include <QString>

class DialogService;
class QCheckBox;
class QLineEdit;
class QPushButton;

// QuickConfigurationDialog: "Quick configuration...", the three paths that decide what the program
// works on, and the export of an Options.ini template.
class QuickConfigurationDialog : public ToolDialog {
    Q_OBJECT
public:
    QuickConfigurationDialog(DialogService& dialogs, const QString& programDir,
                             QWidget* parent = nullptr);

    // The folder the working-directory chooser starts in.
    void SetFolderChooserStart(const QString& folder) { folderStart_ = folder; }
    // Fills the three fields before the dialog is shown.
    void SetFields(const QString& palette, const QString& workingDir, const QString& txtFile);

    QString PaletteField() const;
    QString WorkingDirField() const;
    QString TxtField() const;

    // Widgets the tests drive.
    QPushButton* Button(int number) const; // sButton1 .. sButton9
    QCheckBox* Detailed() const { return sCheckBox1; }

private:
    void sButton1Click();
    void sButton2Click();
    void sButton3Click();
    void sButton4Click();
    void OfferGamePalette(const QString& workingDir);

    DialogService& dialogs_;
    QString programDir_;
    QString folderStart_;
    QLineEdit* sEdit1 = nullptr;
    QLineEdit* sEdit2 = nullptr;
    QLineEdit* sEdit3 = nullptr;
    QPushButton* buttons_[9] = {};
    QCheckBox* sCheckBox1 = nullptr;
};
