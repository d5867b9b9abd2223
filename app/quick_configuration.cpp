/*
 * Builds the quick configuration dialog: three path rows in a grid, an export group box and Ok and
 * Cancel, all placed in one body widget that the tool dialog is then fitted to. The constructor
 * builds the widgets first, then names them, then connects their buttons, because the names and
 * the connections use the pointers the builders fill in. Ok goes through the path check rather
 * than straight to accept, while Cancel rejects at once. Export writes the options template
 * through the dialog service. The getters return trimmed text, so spaces around a pasted path
 * never reach the caller.
 */
#include "app/quick_configuration.h"

#include "app/dialog_service.h"
#include "app/object_names.h"
#include "app/text_convert.h"

#include "engine/settings/options_export.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QuickConfigurationDialog::QuickConfigurationDialog(DialogService& dialogs,
                                                   const QString& programDir, QWidget* parent)
    : ToolDialog(QStringLiteral("Quick configuration..."), QSize(), dialogs, parent),
      dialogs_(dialogs), programDir_(programDir) {
    setObjectName(QStringLiteral("quickConfigurationDialog"));
    auto* body = new QWidget(this);
    auto* rows = new QGridLayout;
    // Must run before SetObjectNames and ConnectButtons: it fills the three field pointers and six
    // button pointers those calls use, which start out null.
    BuildPathRows(body, rows);
    QWidget* exportBox = BuildExportBox(body);
    okButton_ = new QPushButton(QStringLiteral("Ok"), body);
    SetHint(okButton_, "|Ok.");
    // As the default button, Enter in any field presses Ok and so runs the path check.
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), body);
    SetHint(cancelButton_, "|Cancel.");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(exportBox);
    bottom->addStretch();
    bottom->addWidget(okButton_);
    bottom->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(rows);
    layout->addLayout(bottom);
    FitClientTo(body);
    // Named only here, after the builders and the Ok and Cancel buttons exist, so no entry pairs a
    // name with a null pointer.
    SetObjectNames({{paletteField_, "paletteField"},
                    {workingDirField_, "workingDirField"},
                    {tableField_, "tableField"},
                    {choosePaletteButton_, "choosePaletteButton"},
                    {chooseWorkingDirButton_, "chooseWorkingDirButton"},
                    {chooseTableButton_, "chooseTableButton"},
                    {clearPaletteButton_, "clearPaletteButton"},
                    {programWorkingDirButton_, "programWorkingDirButton"},
                    {programTableButton_, "programTableButton"},
                    {exportButton_, "exportButton"},
                    {detailedBox_, "detailedBox"},
                    {okButton_, "okButton"},
                    {cancelButton_, "cancelButton"}});
    ConnectButtons();
}

// Each path: its caption, its field (typed, pasted or chosen), "..." to choose it and "C" to
// empty the palette or put back the program's own folder.
void QuickConfigurationDialog::BuildPathRows(QWidget* body, QGridLayout* rows) {
    // The members are references to the dialog's own pointers, so assigning path.Field in the loop
    // sets paletteField_ and the others, not a copy.
    struct Row {
        const char* Label;
        const char* Hint;
        QLineEdit*& Field;
        QPushButton*& Choose;
        QPushButton*& Clear;
    };
    // The const does not stop those writes: it makes the references const, not the pointers they
    // refer to.
    const Row paths[3] = {
        {"Palette file:",
         "|Currently selected palette file. Can be *.Dat or *.PL2 file. If blanc then internal "
         "Act.dat is used.",
         paletteField_, choosePaletteButton_, clearPaletteButton_},
        {"Working directory:",
         "|Contain path to directory that contain graphic needed for in-game drawing.",
         workingDirField_, chooseWorkingDirButton_, programWorkingDirButton_},
        {"Inventory.txt location:", "|Location of Inventory.txt file.", tableField_,
         chooseTableButton_, programTableButton_}};
    // Each path takes two grid rows. Row 2i holds the caption across all three columns, and row
    // 2i+1 holds the field and its two buttons, so the third path's field sits in row 5.
    for (int i = 0; i < 3; ++i) {
        const Row& path = paths[i];
        path.Field = new QLineEdit(body);
        path.Field->setMinimumWidth(360);
        SetHint(path.Field, path.Hint);
        path.Choose = new QPushButton(QStringLiteral("..."), body);
        path.Clear = new QPushButton(QStringLiteral("C"), body);
        SetHint(path.Clear, "|Clear");
        for (QPushButton* button : {path.Choose, path.Clear})
            button->setFixedWidth(28);
        rows->addWidget(new QLabel(QString::fromLatin1(path.Label), body), i * 2, 0, 1, 3);
        rows->addWidget(path.Field, i * 2 + 1, 0);
        rows->addWidget(path.Choose, i * 2 + 1, 1);
        rows->addWidget(path.Clear, i * 2 + 1, 2);
    }
}

QWidget* QuickConfigurationDialog::BuildExportBox(QWidget* body) {
    exportButton_ = new QPushButton(QStringLiteral("Export"), body);
    detailedBox_ = new QCheckBox(QStringLiteral("Detailed"), body);
    auto* exportBox = new QGroupBox(QStringLiteral("Export Options.ini"), body);
    SetHint(exportBox, "|Export internal Options.ini file to target location.");
    auto* exportRow = new QHBoxLayout(exportBox);
    exportRow->addWidget(exportButton_);
    exportRow->addWidget(detailedBox_);
    return exportBox;
}

void QuickConfigurationDialog::ConnectButtons() {
    connect(choosePaletteButton_, &QPushButton::clicked, this,
            &QuickConfigurationDialog::ChoosePalette);
    connect(chooseWorkingDirButton_, &QPushButton::clicked, this,
            &QuickConfigurationDialog::ChooseWorkingDir);
    connect(chooseTableButton_, &QPushButton::clicked, this,
            &QuickConfigurationDialog::ChooseTable);
    connect(exportButton_, &QPushButton::clicked, this, &QuickConfigurationDialog::ExportOptions);
    // Cancel closes without checking the fields.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // Ok runs the check, which calls accept only when every path is empty or found.
    connect(okButton_, &QPushButton::clicked, this, &QuickConfigurationDialog::AcceptCheckedPaths);
    // Only the palette's C button empties its field; the other two put back the program's folder
    // or the table in it.
    connect(clearPaletteButton_, &QPushButton::clicked, paletteField_, &QLineEdit::clear);
    connect(programWorkingDirButton_, &QPushButton::clicked, this,
            [this] { workingDirField_->setText(programDir_); });
    // The name is appended with no separator, so this relies on programDir_ ending in "/".
    connect(programTableButton_, &QPushButton::clicked, this,
            [this] { tableField_->setText(programDir_ + QStringLiteral("Inventory.txt")); });
}

void QuickConfigurationDialog::SetFields(const QString& palette, const QString& workingDir,
                                         const QString& txtFile) {
    // Stored as given; spaces are removed only when the getters read the fields back.
    paletteField_->setText(palette);
    workingDirField_->setText(workingDir);
    tableField_->setText(txtFile);
}

QString QuickConfigurationDialog::PaletteField() const {
    // Trimmed, so " C:/x/ " reads back as "C:/x/".
    return paletteField_->text().trimmed();
}
QString QuickConfigurationDialog::WorkingDirField() const {
    return workingDirField_->text().trimmed();
}
QString QuickConfigurationDialog::TxtField() const {
    return tableField_->text().trimmed();
}

void QuickConfigurationDialog::ExportOptions() {
    // The save dialog starts in the program's folder with Options.ini as the name.
    DialogService::FileRequest request{
        QStringLiteral("Export Options.ini"),
        QStringLiteral("Options File (*.ini)|*.ini|Any File (*.*)|*.*"), QStringLiteral("ini")};
    request.DefaultName = QStringLiteral("Options.ini");
    request.Folder = programDir_;
    request.Kind = FileKind::Settings;
    const auto file = dialogs_.SaveFileName(request);
    // A cancelled dialog leaves without writing anything.
    if (!file) return;
    // The Detailed box decides which template is written, and the chosen name is converted to a
    // std::string for the engine.
    const WriteOutcome exported = ExportOptionsTemplate(detailedBox_->isChecked(), FromQ(*file));
    // A failed write is reported in an error box carrying the engine's message, and the dialog
    // stays open.
    if (!exported)
        dialogs_.Show(
            {PromptKind::Error, "Error", exported.Error, PromptButtons::Ok, PromptButton::Ok});
}
