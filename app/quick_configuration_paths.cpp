#include "app/quick_configuration.h"

#include "app/dialog_service.h"
#include "app/text_convert.h"

#include "engine/settings/game_palette.h"
#include "engine/settings/paths.h"

#include <QLineEdit>

// The three path fields: their choosers, the game palette offered with a working directory,
// and the check of what was typed or pasted when Ok is pressed.

namespace {

struct PathField {
    QLineEdit* Field;
    const char* Name;
    bool Folder;
};

} // namespace

// A field's path as the settings will read it: "\" as "/", relative to the program's folder.
QString QuickConfigurationDialog::Absolute(const QLineEdit* field) const {
    const std::string path = SettingsPath(FromQ(field->text().trimmed()));
    return path.empty() ? QString() : ToQ(AgainstBase(FromQ(programDir_), path));
}

void QuickConfigurationDialog::ChoosePalette() {
    DialogService::FileRequest request{
        windowTitle(),
        QStringLiteral("All suported (*.dat; *.PL2)|*.dat;*.PL2|Palette file (*.dat)|*.dat|"
                       "Palette file (*.PL2)|*.PL2"),
        QString()};
    request.Folder = Absolute(paletteField_);
    request.Kind = FileKind::Palette;
    request.Fallback = Absolute(workingDirField_);
    if (const auto file = dialogs_.OpenFileName(request)) paletteField_->setText(*file);
}

void QuickConfigurationDialog::ChooseWorkingDir() {
    DialogService::FileRequest request{windowTitle(), QString(), QString()};
    request.Folder = Absolute(workingDirField_);
    request.Kind = FileKind::WorkingDir;
    request.Fallback = folderStart_;
    const auto folder = dialogs_.FolderName(request);
    if (!folder) return;
    const QString chosen =
        folder->endsWith(QLatin1Char('/')) ? *folder : *folder + QLatin1Char('/');
    workingDirField_->setText(chosen);
    OfferGamePalette(chosen);
}

// Mod art is painted for the game's palette; a working directory inside a game or mod tree
// brings that tree's palette within reach, so offer it when none is chosen.
void QuickConfigurationDialog::OfferGamePalette(const QString& workingDir) {
    if (!paletteField_->text().isEmpty()) return;
    const auto palette = GamePaletteFor(FromQ(workingDir));
    if (!palette) return;
    if (dialogs_.Show({PromptKind::Confirmation,
                       "Palette",
                       "The working directory lies in a game folder tree.\r\nUse its act 1 "
                       "palette for the panels?\r\n\r\n" +
                           *palette,
                       PromptButtons::YesNo,
                       PromptButton::Yes,
                       {},
                       "Use this palette",
                       "Leave it empty"}) == PromptButton::Yes)
        paletteField_->setText(ToQ(*palette));
}

void QuickConfigurationDialog::ChooseTable() {
    DialogService::FileRequest request{
        windowTitle(), QStringLiteral("Textual Inventory File (*.txt)|*.txt|Any File (*.*)|*.*"),
        QString()};
    request.Folder = Absolute(tableField_);
    request.Kind = FileKind::Table;
    request.Fallback = Absolute(workingDirField_);
    if (const auto file = dialogs_.OpenFileName(request)) tableField_->setText(*file);
}

// What is wrong with a field's path, naming the field; empty when it names what it must
// (an empty field means the program's own).
std::string QuickConfigurationDialog::PathProblem(const QLineEdit* field, const char* name,
                                                  bool folder) const {
    const QString path = Absolute(field);
    if (path.isEmpty()) return {};
    const auto found = folder ? FindDirectoryNoCase(FromQ(path)) : FindFileNoCase(FromQ(path));
    if (found) return {};
    return std::string(name) + " " + (folder ? "no such folder:" : "no such file:") + "\r\n" +
           FromQ(path);
}

// Typed and pasted paths are checked before anything is written: the first wrong field is
// named, focused and selected, and the dialog stays open.
void QuickConfigurationDialog::AcceptCheckedPaths() {
    const PathField fields[] = {{paletteField_, "Palette file:", false},
                                {workingDirField_, "Working directory:", true},
                                {tableField_, "Inventory.txt location:", false}};
    for (const PathField& path : fields) {
        const std::string problem = PathProblem(path.Field, path.Name, path.Folder);
        if (problem.empty()) continue;
        Refuse(problem);
        path.Field->setFocus();
        path.Field->selectAll();
        return;
    }
    accept();
}
