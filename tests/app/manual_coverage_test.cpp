// The User's Manual keeps up with the program: every menu command is described in it.

#include "app_test_support.h"

#include <QMenu>
#include <QMenuBar>

class ManualCoverageTest : public QObject {
    Q_OBJECT
private slots:
    void everyMenuCommandIsInTheManual();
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

} // namespace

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

QTEST_MAIN(ManualCoverageTest)
#include "manual_coverage_test.moc"
