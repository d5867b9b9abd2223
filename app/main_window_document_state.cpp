/*
 * Brings the window title, its modified mark and the Undo and Redo item texts in line with the
 * engine's document and history, and has the file watchers follow the current file.
 */
#include "app/main_window.h"

#include "app/text_convert.h"

#include <QAction>
#include <QFileInfo>

namespace {

// The step's name may hold an ampersand (a row name): it must show, not mark a mnemonic.
QString HistoryText(const char* verb, const std::string& step) {
    const QString text = QString::fromLatin1(verb);
    if (step.empty()) return text;
    // For "&Undo" and a step named "A&B", the text becomes "&Undo A&&B", which shows as "Undo A&B"
    // with U as the mnemonic.
    return text + QLatin1Char(' ') + ToQ(step).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

void MainWindow::ShowDocumentState() {
    const std::string& file = engine_->CurrentSettings().TxtFile;
    const QString name =
        file.empty() ? QStringLiteral("Built-in table") : QFileInfo(ToQ(file)).fileName();
    // Qt puts the modified mark at "[*]" when setWindowModified is true.
    setWindowTitle(name + QStringLiteral("[*] \u2014 Ornivale"));
    setWindowModified(engine_->IsModified());
    FollowDocumentFile();
    // Until the menus are built, only the title and the watchers are updated.
    if (!actions_.Undo) return;
    const History& history = engine_->UndoHistory();
    actions_.Undo->setText(HistoryText("&Undo", history.UndoName()));
    actions_.Redo->setText(HistoryText("&Redo", history.RedoName()));
}
