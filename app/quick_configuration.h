#pragma once

#include "app/tool_dialog.h"

#include <QString>
#include <string>

class DialogService;
class QCheckBox;
class QGridLayout;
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
    QPushButton* ChoosePaletteButton() const { return choosePaletteButton_; }
    QPushButton* ChooseWorkingDirButton() const { return chooseWorkingDirButton_; }
    QPushButton* ChooseTableButton() const { return chooseTableButton_; }
    QPushButton* ClearPaletteButton() const { return clearPaletteButton_; }
    // Put the program's own folder, and the table in it, in their fields.
    QPushButton* ProgramWorkingDirButton() const { return programWorkingDirButton_; }
    QPushButton* ProgramTableButton() const { return programTableButton_; }
    QPushButton* ExportButton() const { return exportButton_; }
    QCheckBox* Detailed() const { return detailedBox_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

private:
    void BuildPathRows(QWidget* body, QGridLayout* rows);
    QWidget* BuildExportBox(QWidget* body);
    void ConnectButtons();
    void ChoosePalette();
    void ChooseWorkingDir();
    void ChooseTable();
    void ExportOptions();
    void OfferGamePalette(const QString& workingDir);
    QString Absolute(const QLineEdit* field) const;
    std::string PathProblem(const QLineEdit* field, const char* name, bool folder) const;
    void AcceptCheckedPaths();

    DialogService& dialogs_;
    QString programDir_;
    QString folderStart_;
    QLineEdit* paletteField_ = nullptr;
    QLineEdit* workingDirField_ = nullptr;
    QLineEdit* tableField_ = nullptr;
    QPushButton* choosePaletteButton_ = nullptr;
    QPushButton* chooseWorkingDirButton_ = nullptr;
    QPushButton* chooseTableButton_ = nullptr;
    QPushButton* clearPaletteButton_ = nullptr;
    QPushButton* programWorkingDirButton_ = nullptr;
    QPushButton* programTableButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QCheckBox* detailedBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
