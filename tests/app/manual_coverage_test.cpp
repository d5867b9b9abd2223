// The User's Manual keeps up with the program: every menu command is described in it, and its
// shortcut page lists every menu shortcut of every window, no more and no fewer.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/border_editor.h"
#include "app/document_controller.h"
#include "app/panel_art_editor.h"

#include <QMenu>
#include <QMenuBar>
#include <QWidgetAction>
#include <map>

class ManualCoverageTest : public QObject {
    Q_OBJECT
private slots:
    void everyMenuCommandIsInTheManual();
    void theShortcutPageListsEveryMenuShortcut();
};

namespace {

QString ManualText() {
    QFile file(QStringLiteral(ORNIVALE_MANUAL_SOURCE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The commands of every menu of the window, the corner menu included.
QStringList MenuCommands(const QMainWindow& window) {
    QStringList commands;
    for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu())
                commands << action->text().remove(QLatin1Char('&'));
    return commands;
}

// A key and the command it runs: the item's text, or "recent" for a recent configuration.
using Shortcuts = std::multimap<QString, QString>;

QString Portable(const QKeySequence& keys) {
    return keys.toString(QKeySequence::PortableText);
}

// Every shortcut of the menus of a window's own menu bars (not those of its tool windows).
Shortcuts MenuShortcuts(const QWidget& window) {
    Shortcuts shortcuts;
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        if (bar->window() == &window)
            for (const QMenu* menu : bar->findChildren<QMenu*>())
                for (const QAction* action : menu->actions())
                    for (const QKeySequence& keys : action->shortcuts())
                        shortcuts.emplace(Portable(keys),
                                          qobject_cast<const QWidgetAction*>(action)
                                              ? QStringLiteral("recent")
                                              : action->text().remove(QLatin1Char('&')));
    return shortcuts;
}

// The rows of one section ("## title") of the manual's shortcut chapter, each a pair or two of
// cells: each key of a pair's first cell with the command its second names after its menu
// ("File > Save..." is "Save...").
Shortcuts PageShortcuts(const QString& manual, const QString& title) {
    const qsizetype chapter = manual.indexOf(QStringLiteral("\n# Keyboard shortcuts\n"));
    const qsizetype start =
        manual.indexOf(QStringLiteral("\n## ") + title + QLatin1Char('\n'), chapter);
    if (chapter < 0 || start < 0) return {};
    const qsizetype end = manual.indexOf(QStringLiteral("\n#"), start + 1);
    Shortcuts shortcuts;
    for (const QString& line : manual.mid(start, end - start).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("| ")) || line.startsWith(QStringLiteral("| Keys ")))
            continue;
        const QStringList cells = line.mid(2).chopped(2).split(QStringLiteral(" | "));
        for (qsizetype pair = 0; pair + 1 < cells.size(); pair += 2) {
            QString command = cells[pair + 1].section(QStringLiteral(" > "), -1);
            if (command.contains(QStringLiteral("recent configuration")))
                command = QStringLiteral("recent");
            if (cells[pair].trimmed().isEmpty()) continue;
            for (const QString& keys : cells[pair].split(QStringLiteral(", ")))
                shortcuts.emplace(
                    Portable(QKeySequence::fromString(keys, QKeySequence::PortableText)), command);
        }
    }
    return shortcuts;
}

QString Listed(const Shortcuts& shortcuts) {
    QStringList lines;
    for (const auto& [keys, command] : shortcuts)
        lines << keys + QStringLiteral(": ") + command;
    return lines.join(QStringLiteral(", "));
}

// Ten recent configurations, so every one of their keys is in the menu.
QByteArray TenRecent(const TestHome& home) {
    QByteArray recent = "[Recent]\r\n";
    for (int n = 0; n < 10; ++n) {
        const QString table = QStringLiteral("t%1.txt").arg(n);
        home.WriteFile(table, TemplateBytes("inventorye"));
        const QByteArray index = QByteArray::number(n);
        recent += "RecentTxt" + index + "=" + home.File(table).toUtf8() + "\r\nRecentDir" + index +
                  "=" + home.Path().toUtf8() + "\r\nRecentPlt" + index + "=\r\nRecentTim" + index +
                  "=when\r\n";
    }
    return recent;
}

} // namespace

void ManualCoverageTest::theShortcutPageListsEveryMenuShortcut() {
    const QString manual = ManualText();
    QVERIFY2(!manual.isEmpty(), ORNIVALE_MANUAL_SOURCE);
    TestHome home;
    home.WriteOptions(QuietOptions("Resolution=1\r\nGame=1\r\n" + TenRecent(home)));
    StartedWindow started(home);
    QVERIFY(started.Started);
    QCOMPARE(started.Window->Document().RecentActions().size(), std::size_t(10));
    const std::pair<QString, const QWidget*> windows[] = {
        {QStringLiteral("Main window"), started.Window.get()},
        {QStringLiteral("Border editor"), started.Window->BorderEditorWindow()},
        {QStringLiteral("Panel art editor"), started.Window->PanelArtWindow()}};
    for (const auto& [title, window] : windows) {
        const Shortcuts program = MenuShortcuts(*window);
        const Shortcuts page = PageShortcuts(manual, title);
        QVERIFY2(program.size() > 5, qPrintable(title));
        QVERIFY2(page == program, qPrintable(title + QStringLiteral("\nthe page: ") + Listed(page) +
                                             QStringLiteral("\nthe menus: ") + Listed(program)));
    }
}

void ManualCoverageTest::everyMenuCommandIsInTheManual() {
    const QString manual = ManualText();
    QVERIFY2(!manual.isEmpty(), ORNIVALE_MANUAL_SOURCE);
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    QVERIFY(started.Started);
    const QStringList commands = MenuCommands(*started.Window);
    QVERIFY(commands.contains(QStringLiteral("Save As...")));
    QVERIFY(commands.contains(QStringLiteral("About...")));
    for (const QString& command : commands)
        QVERIFY2(manual.contains(command), qPrintable(command + " is not in the manual"));
}

ORNIVALE_TEST_MAIN(ManualCoverageTest)
#include "manual_coverage_test.moc"
