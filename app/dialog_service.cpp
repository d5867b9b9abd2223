/*
 * Shows message boxes and file choosers with Qt and opens documents on the desktop. Show builds a
 * QMessageBox from a PromptRequest and maps the clicked button back to a PromptButton. Each public
 * chooser runs the same path: Started asks folders_ where to begin, a virtual Ask method shows the
 * chooser, and Remembered stores the choice in folders_. The Ask methods, OpenDocument and Beep
 * are virtual, so a subclass can answer them without a real window.
 */
#include "app/dialog_service.h"

#include "app/desktop_program.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

// Kinds not in the switch show no icon.
QMessageBox::Icon IconOf(PromptKind kind) {
    switch (kind) {
    case PromptKind::Error:
        return QMessageBox::Critical;
    case PromptKind::Warning:
        return QMessageBox::Warning;
    case PromptKind::Information:
        return QMessageBox::Information;
    case PromptKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct ButtonPair {
    PromptButton Prompt;
    QMessageBox::StandardButton Qt;
};

// One table serves both directions: ToQt for the default button and FromQt for the result of exec.
// Buttons not listed become NoButton or PromptButton::None.
constexpr ButtonPair ButtonPairs[] = {
    {PromptButton::Ok, QMessageBox::Ok},         {PromptButton::Cancel, QMessageBox::Cancel},
    {PromptButton::Yes, QMessageBox::Yes},       {PromptButton::No, QMessageBox::No},
    {PromptButton::Retry, QMessageBox::Retry},   {PromptButton::Abort, QMessageBox::Abort},
    {PromptButton::Ignore, QMessageBox::Ignore},
};

QMessageBox::StandardButton ToQt(PromptButton button) {
    for (const auto& pair : ButtonPairs)
        if (pair.Prompt == button) return pair.Qt;
    return QMessageBox::NoButton;
}

PromptButton FromQt(int button) {
    for (const auto& pair : ButtonPairs)
        if (pair.Qt == button) return pair.Prompt;
    return PromptButton::None;
}

// Sets not in the switch fall back to a lone Ok.
QMessageBox::StandardButtons ButtonsOf(PromptButtons set) {
    switch (set) {
    case PromptButtons::Ok:
        return QMessageBox::Ok;
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case PromptButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// The program's texts separate lines with CR LF; Qt wants LF alone.
QString BoxText(const std::string& text) {
    // Texts are read as local 8-bit. For example, "a\r\nb" becomes "a\nb".
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The button's own words, with their first letter as its key.
void NameButton(QMessageBox& box, QMessageBox::StandardButton which, const std::string& text) {
    // Only Yes and No can be renamed. For example, "Reload table" becomes "&Reload table", so
    // Alt+R presses it. An empty text keeps Qt's label.
    if (QAbstractButton* button = box.button(which); button && !text.empty())
        button->setText(QLatin1Char('&') + BoxText(text));
}

// Adds the extension only when the name has no suffix. "table" with "txt" gives "table.txt", while
// "table.dat" stays as it is.
QString WithDefaultExtension(QString name, const QString& extension) {
    if (!name.isEmpty() && !extension.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

} // namespace

// Splits on '|' and keeps the even pieces, the descriptions, dropping the patterns after them. A
// final piece with no partner is dropped too. For "A (*.a)|*.a|B (*.b)|*.b" the four pieces give
// "A (*.a);;B (*.b)". An empty filter gives an empty string.
QString ToQtFilter(const QString& classicFilter) {
    const QStringList pieces = classicFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2)
        filters << pieces[i];
    return filters.join(QStringLiteral(";;"));
}

PromptButton DialogService::Show(const PromptRequest& request) {
    QMessageBox box(IconOf(request.Kind), BoxText(request.Title), BoxText(request.Text),
                    ButtonsOf(request.Buttons), parent_);
    NameButton(box, QMessageBox::Yes, request.YesText);
    NameButton(box, QMessageBox::No, request.NoText);
    box.setDefaultButton(ToQt(request.Default));
    if (!request.Details.empty()) box.setDetailedText(BoxText(request.Details));
    // The beep sounds before the box blocks in exec.
    if (request.Kind == PromptKind::Error) QApplication::beep();
    return FromQt(box.exec());
}

// Returns a copy with Folder replaced by the start folder; the caller's request is unchanged.
DialogService::FileRequest DialogService::Started(FileRequest request) const {
    request.Folder = folders_.Start(request.Kind, request.Folder, request.Fallback);
    return request;
}

// Only a choice is remembered; a cancelled chooser leaves folders_ as it was.
std::optional<QString> DialogService::Remembered(FileKind kind, std::optional<QString> chosen,
                                                 bool folder) {
    if (chosen) folders_.Remember(kind, *chosen, folder);
    return chosen;
}

std::optional<QString> DialogService::OpenFileName(FileRequest request) {
    return Remembered(request.Kind, AskOpenFileName(Started(request)), false);
}

std::optional<QString> DialogService::SaveFileName(FileRequest request) {
    return Remembered(request.Kind, AskSaveFileName(Started(request)), false);
}

std::optional<QString> DialogService::FolderName(FileRequest request) {
    request = Started(request);
    // Only the title and the resolved folder reach the chooser; Filter and the extension are
    // ignored here.
    return Remembered(request.Kind, AskFolderName(request.Title, request.Folder), true);
}

std::optional<QString> DialogService::AskOpenFileName(const FileRequest& request) {
    // The folder must exist, the file need not: a missing one is reported by the load.
    QFileDialog dialog(parent_, request.Title, request.Folder, ToQtFilter(request.Filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.DefaultName.isEmpty()) dialog.selectFile(request.DefaultName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Takes the first selected file and adds the default extension when it has no suffix.
    return WithDefaultExtension(dialog.selectedFiles().first(), request.DefaultExtension);
}

std::optional<QString> DialogService::AskSaveFileName(const FileRequest& request) {
    const QString start = request.DefaultName.isEmpty()
                              ? request.Folder
                              : QDir(request.Folder).filePath(request.DefaultName);
    QString name =
        QFileDialog::getSaveFileName(parent_, request.Title, start, ToQtFilter(request.Filter));
    // An empty name means the chooser was cancelled.
    if (name.isEmpty()) return std::nullopt;
    return WithDefaultExtension(name, request.DefaultExtension);
}

std::optional<QString> DialogService::AskFolderName(const QString& title, const QString& folder) {
    QString chosen = QFileDialog::getExistingDirectory(parent_, title, folder);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

bool DialogService::OpenDocument(const QString& path) {
    // The desktop check runs first, so openUrl is not tried when no program is associated.
    return DesktopHasProgramFor(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DialogService::Beep() {
    QApplication::beep();
}
