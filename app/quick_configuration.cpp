#include "app/quick_configuration.h"

#include "app/dialog_service.h"
#include "app/text_convert.h"

#include "engine/settings/game_palette.h"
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
    auto* body = new QWidget(this);
    auto* fields = new QGridLayout;
    struct Row {
        const char* Label;
        const char* Hint;
        QLineEdit** Edit;
    };
    const Row rows[3] = {
        {"Palette file:",
         "|Currently selected palette file. Can be *.Dat or *.PL2 file. If blanc then internal "
         "Act.dat is used.",
         &sEdit1},
        {"Working directory:",
         "|Contain path to directory that contain graphic needed for in-game drawing.", &sEdit2},
        {"Inventory.txt location:", "|Location of Inventory.txt file.", &sEdit3}};
    for (int i = 0; i < 3; ++i) {
        *rows[i].Edit = new QLineEdit(body);
        (*rows[i].Edit)->setReadOnly(true);
        (*rows[i].Edit)->setMinimumWidth(360);
        SetHint(*rows[i].Edit, rows[i].Hint);
        buttons_[i] = new QPushButton(QStringLiteral("..."), body);   // sButton1..3
        buttons_[i + 6] = new QPushButton(QStringLiteral("C"), body); // sButton7..9
        SetHint(buttons_[i + 6], "|Clear");
        for (QPushButton* button : {buttons_[i], buttons_[i + 6]})
            button->setFixedWidth(28);
        fields->addWidget(new QLabel(QString::fromLatin1(rows[i].Label), body), i * 2, 0, 1, 3);
        fields->addWidget(*rows[i].Edit, i * 2 + 1, 0);
        fields->addWidget(buttons_[i], i * 2 + 1, 1);
        fields->addWidget(buttons_[i + 6], i * 2 + 1, 2);
    }
    buttons_[3] = new QPushButton(QStringLiteral("Export"), body);
    sCheckBox1 = new QCheckBox(QStringLiteral("Detailed"), body);
    auto* exportBox = new QGroupBox(QStringLiteral("Export Options.ini"), body);
    SetHint(exportBox, "|Export internal Options.ini file to target location.");
    auto* exportRow = new QHBoxLayout(exportBox);
    exportRow->addWidget(buttons_[3]);
    exportRow->addWidget(sCheckBox1);
    buttons_[5] = new QPushButton(QStringLiteral("Ok"), body);
    SetHint(buttons_[5], "|Ok.");
    buttons_[5]->setDefault(true);
    buttons_[4] = new QPushButton(QStringLiteral("Cancel"), body);
    SetHint(buttons_[4], "|Cancel.");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(exportBox);
    bottom->addStretch();
    bottom->addWidget(buttons_[5]);
    bottom->addWidget(buttons_[4]);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(fields);
    layout->addLayout(bottom);
    FitClientTo(body);

    connect(buttons_[0], &QPushButton::clicked, this, &QuickConfigurationDialog::sButton1Click);
    connect(buttons_[1], &QPushButton::clicked, this, &QuickConfigurationDialog::sButton2Click);
    connect(buttons_[2], &QPushButton::clicked, this, &QuickConfigurationDialog::sButton3Click);
    connect(buttons_[3], &QPushButton::clicked, this, &QuickConfigurationDialog::sButton4Click);
    connect(buttons_[4], &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons_[5], &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons_[6], &QPushButton::clicked, sEdit1, &QLineEdit::clear);
    connect(buttons_[7], &QPushButton::clicked, this, [this] { sEdit2->setText(programDir_); });
    connect(buttons_[8], &QPushButton::clicked, this,
            [this] { sEdit3->setText(programDir_ + QStringLiteral("Inventory.txt")); });
}

void QuickConfigurationDialog::SetFields(const QString& palette, const QString& workingDir,
                                         const QString& txtFile) {
    sEdit1->setText(palette);
    sEdit2->setText(workingDir);
    sEdit3->setText(txtFile);
}

QString QuickConfigurationDialog::PaletteField() const {
    return sEdit1->text();
}
QString QuickConfigurationDialog::WorkingDirField() const {
    return sEdit2->text();
}
QString QuickConfigurationDialog::TxtField() const {
    return sEdit3->text();
}

QPushButton* QuickConfigurationDialog::Button(int number) const {
    return buttons_[number - 1];
}

void QuickConfigurationDialog::sButton1Click() {
    const auto file = dialogs_.OpenFileName(
        {windowTitle(),
         QStringLiteral("All suported (*.dat; *.PL2)|*.dat;*.PL2|Palette file (*.dat)|*.dat|"
                        "Palette file (*.PL2)|*.PL2"),
         QString()});
    if (file) sEdit1->setText(*file);
}

void QuickConfigurationDialog::sButton2Click() {
    const auto folder = dialogs_.FolderName(windowTitle(), folderStart_);
    if (!folder) return;
    const QString chosen =
        folder->endsWith(QLatin1Char('/')) ? *folder : *folder + QLatin1Char('/');
    sEdit2->setText(chosen);
    OfferGamePalette(chosen);
}

// Mod art is painted for the game's palette; a working directory inside a game or mod tree
// brings that tree's palette within reach, so offer it when none is chosen.
void QuickConfigurationDialog::OfferGamePalette(const QString& workingDir) {
    if (!sEdit1->text().isEmpty()) return;
    const auto palette = GamePaletteFor(FromQ(workingDir));
    if (!palette) return;
    if (dialogs_.Show({PromptKind::Confirmation, "Palette",
                       "The working directory lies in a game folder tree.\r\nUse its act 1 "
                       "palette for the panels?\r\n\r\n" +
                           *palette,
                       PromptButtons::YesNo, PromptButton::Yes}) == PromptButton::Yes)
        sEdit1->setText(ToQ(*palette));
}

void QuickConfigurationDialog::sButton3Click() {
    const auto file = dialogs_.OpenFileName(
        {windowTitle(), QStringLiteral("Textual Inventory File (*.txt)|*.txt|Any File (*.*)|*.*"),
         QString()});
    if (file) sEdit3->setText(*file);
}

void QuickConfigurationDialog::sButton4Click() {
    DialogService::FileRequest request{
        QStringLiteral("Export Options.ini"),
        QStringLiteral("Options File (*.ini)|*.ini|Any File (*.*)|*.*"), QStringLiteral("ini")};
    request.DefaultName = QStringLiteral("Options.ini");
    const auto file = dialogs_.SaveFileName(request);
    if (!file) return;
    const WriteOutcome exported = ExportOptionsTemplate(sCheckBox1->isChecked(), FromQ(*file));
    if (!exported)
        dialogs_.Show(
            {PromptKind::Error, "Error", exported.Error, PromptButtons::Ok, PromptButton::Ok});
}
