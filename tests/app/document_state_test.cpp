// What the window says of the document: its name and unsaved changes in the title, the
// named undo steps, the questions that would drop changes, a table missing at start-up.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/document_controller.h"
#include "app/editing_panel.h"
#include "app/preview_widget.h"
#include "app/text_convert.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QTest>

namespace {

// A table as a mod keeps it in git: LF line ends and a column of its own after the values.
QByteArray ModTable() {
    // The template uses CRLF line ends, and these become LF. Each non-empty line then gets a tab
    // and "note", so for example "Amazon\t1\r\n" becomes "Amazon\t1\tnote\n". Blank lines are
    // dropped.
    QByteArray bytes = TemplateBytes("inventorye");
    bytes.replace("\r\n", "\n");
    QByteArray withColumn;
    for (const QByteArray& line : bytes.split('\n'))
        if (!line.isEmpty()) withColumn += line + "\tnote\n";
    return withColumn;
}

// The index of the Amazon2 row in the table's Rows.
constexpr int Amazon2 = 16;

} // namespace

class DocumentStateTest : public QObject {
    Q_OBJECT
private slots:
    void tenNudgesUndoneLeaveTheFileAsItWas();
    void quitWithUnsavedChangesOffersSaveDiscardOrCancel();
    void saveAsksToReplaceTheFileOncePerDocument();
    void questionsThatDropChangesNameTheFile();
    void aMissingConfiguredTableIsReportedAndKept();
    void newReplacesInventoryTxtInAnyLetterCase();
    void anotherTableKeepsThePanelShown();
};

void DocumentStateTest::tenNudgesUndoneLeaveTheFileAsItWas() {
    TestHome home;
    const QByteArray original = ModTable();
    // The extra options set Resolution=1 and Game=1.
    home.WriteOptions(OptionsWithTable(home, QStringLiteral("inventory.txt"), original,
                                       "Resolution=1\r\nGame=1\r\n"));
    StartedWindow started(home);
    MainWindow& window = *started.Window;
    // "[*]" is where Qt shows the modified mark, and only while the window is modified.
    QCOMPARE(window.windowTitle(), QStringLiteral("inventory.txt[*] \u2014 Ornivale"));
    QVERIFY(!window.isWindowModified());

    // Each Up key on the preview moves the chosen torso part and makes one undo step, so ten keys
    // give ten steps, all named after the part.
    window.Editing().PartChooser()->setCurrentIndex(PartIndex(PartKind::torso));
    const TablePart before = started.Engine().Table().Rows[Amazon2].Part(PartKind::torso);
    window.Preview()->setFocus();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(window.Preview(), Qt::Key_Up);
    QVERIFY(window.isWindowModified());
    QCOMPARE(window.Actions().Undo->text(), QStringLiteral("&Undo Move Amazon2 torso"));
    QCOMPARE(started.Engine().UndoHistory().Count(), std::size_t(10));
    // After ten moves the height is the same as before, so Up moves the part without resizing it.
    QCOMPARE(started.Engine().Table().Rows[Amazon2].Part(PartKind::torso).Height, before.Height);

    for (int i = 0; i < 10; ++i)
        window.Actions().Undo->trigger();
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.Actions().Undo->text(), QStringLiteral("&Undo"));
    QCOMPARE(window.Actions().Redo->text(), QStringLiteral("&Redo Move Amazon2 torso"));
    QCOMPARE(started.Engine().Table().Rows[Amazon2].Part(PartKind::torso), before);

    // Yes answers the question to replace the file. The bytes written equal the original exactly,
    // so the LF line ends and the extra column survive a save.
    started.Dialogs.Answers = {PromptButton::Yes};
    window.Actions().Save->trigger();
    QCOMPARE(home.ReadFile(QStringLiteral("inventory.txt")), original);
}

void DocumentStateTest::quitWithUnsavedChangesOffersSaveDiscardOrCancel() {
    TestHome home;
    home.WriteOptions(OptionsWithTable(home, QStringLiteral("Mod.txt"), ModTable()));
    StartedWindow started(home);
    started.Engine().SetPartValue(0, PartKind::main, Edge::Left, 1);
    QVERIFY(started.Window->isWindowModified());

    // Cancel on the Yes/No/Cancel question keeps the window open, and the question names the file.
    started.Dialogs.Answers = {PromptButton::Cancel};
    QVERIFY(!started.Window->close());
    QCOMPARE(started.Dialogs.Asked.back().Buttons, PromptButtons::YesNoCancel);
    QVERIFY(started.Dialogs.Asked.back().Text.find("Mod.txt have not been saved") !=
            std::string::npos);

    // Save, then replace the file: saved, so the window closes.
    started.Dialogs.Answers = {PromptButton::Yes, PromptButton::Yes};
    QVERIFY(started.Window->close());
    // The saved file shows Amazon's changed Left of 1, still with LF line ends.
    QVERIFY(home.ReadFile(QStringLiteral("Mod.txt")).contains("\nAmazon\t1\t"));
}

void DocumentStateTest::saveAsksToReplaceTheFileOncePerDocument() {
    TestHome home;
    home.WriteOptions(OptionsWithTable(home, QStringLiteral("Mod.txt"), ModTable()));
    StartedWindow started(home);
    started.Engine().SetPartValue(0, PartKind::main, Edge::Left, 1);
    // Only the first save asks to replace the file. The second, made after another change, writes
    // without asking, so one question is recorded in all.
    started.Dialogs.Answers = {PromptButton::Yes};
    started.Window->Actions().Save->trigger();
    QVERIFY(!started.Window->isWindowModified());
    started.Engine().SetPartValue(0, PartKind::main, Edge::Left, 2);
    started.Window->Actions().Save->trigger();
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
    QVERIFY(home.ReadFile(QStringLiteral("Mod.txt")).contains("\nAmazon\t2\t"));
}

void DocumentStateTest::questionsThatDropChangesNameTheFile() {
    TestHome home;
    home.WriteOptions(OptionsWithTable(home, QStringLiteral("Mod.txt"), ModTable()));
    StartedWindow started(home);
    const std::string file = started.Engine().CurrentSettings().TxtFile;
    started.Dialogs.Files = {home.File(QStringLiteral("Mod.txt"))};
    // With no unsaved change, the question Open asks does not speak of unsaved changes.
    started.Dialogs.Answers = {PromptButton::No};
    started.Window->Actions().Open->trigger();
    QVERIFY(started.Dialogs.Asked.back().Text.find("have not been saved") == std::string::npos);

    started.Engine().SetPartValue(0, PartKind::main, Edge::Left, 1);
    // The exact sentence expected once there is a change, naming the file as the engine holds it.
    const std::string unsaved = "The changes to " + file + " have not been saved.";
    started.Dialogs.Files = {home.File(QStringLiteral("Mod.txt"))};
    started.Dialogs.Answers = {PromptButton::No};
    started.Window->Actions().Open->trigger();
    QVERIFY(started.Dialogs.Asked.back().Text.find(unsaved) != std::string::npos);
    // Cancelling Reload still records its question, which names the file it reads and the unsaved
    // changes.
    started.Dialogs.Answers = {PromptButton::Cancel};
    started.Window->Actions().Reload->trigger();
    const std::string& reload = started.Dialogs.Asked.back().Text;
    QVERIFY(reload.find("'Reload table' reads " + file + ".") != std::string::npos);
    QVERIFY(reload.find(unsaved) != std::string::npos);
}

void DocumentStateTest::aMissingConfiguredTableIsReportedAndKept() {
    TestHome home;
    // Working_TXT names a table that does not exist in the home folder.
    home.WriteOptions(QuietOptions("[Settings]\r\nWorking_TXT=Gone.txt\r\n"));
    {
        StartedWindow started(home);
        // Start-up still succeeds. One box is shown, its details giving the full path and the
        // system's error text.
        QVERIFY(started.Started);
        QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
        QCOMPARE(started.Dialogs.Asked[0].Details,
                 FromQ(home.File(QStringLiteral("Gone.txt"))) + ": No such file or directory");
        QCOMPARE(started.Window->windowTitle(),
                 QStringLiteral("Built-in table[*] \u2014 Ornivale"));
        // The missing table is kept as the only recent entry, with its full path as the status
        // tip.
        QCOMPARE(started.Window->Document().RecentActions().size(), std::size_t(1));
        QCOMPARE(started.Window->Document().RecentActions()[0]->statusTip(),
                 home.File(QStringLiteral("Gone.txt")));
        // Yes answers the question on closing. Options.ini still names Gone.txt afterwards, so the
        // setting was not dropped.
        started.Dialogs.Answers = {PromptButton::Yes};
        QVERIFY(started.Window->close());
    }
    QVERIFY(home.ReadFile(QStringLiteral("Options.ini")).contains("Working_TXT=Gone.txt"));
}

void DocumentStateTest::newReplacesInventoryTxtInAnyLetterCase() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    TestHome mod;
    mod.WriteFile(QStringLiteral("inventory.txt"), "the mod's own");
    StartedWindow started(home);
    // The second question must name the mod's existing inventory.txt.
    started.Dialogs.Answers = {PromptButton::No, PromptButton::Yes};
    started.Dialogs.Folders = {mod.Path()};
    started.Window->Actions().New->trigger();
    QVERIFY(started.Dialogs.Asked[1].Text.find(FromQ(mod.File(QStringLiteral("inventory.txt")))) !=
            std::string::npos);
    // Only one file remains, with its own lowercase name: New replaced it rather than adding a
    // second file beside it.
    QCOMPARE(QDir(mod.Path()).entryList(QDir::Files), QStringList{"inventory.txt"});
    QCOMPARE(mod.ReadFile(QStringLiteral("inventory.txt")), TemplateBytes("inventorye"));
}

void DocumentStateTest::anotherTableKeepsThePanelShown() {
    TestHome home;
    home.WriteOptions(Amazon2Options());
    // Read by name, without Monster2: every panel after it stands one place earlier.
    QList<QByteArray> lines = TemplateBytes("inventorye").split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("Monster2\t"); });
    // Swapping two row lines puts the rows out of their template order, so the table can only be
    // read by name.
    std::swap(lines[1], lines[2]);
    home.WriteFile(QStringLiteral("Mod.txt"), lines.join('\n'));
    StartedWindow started(home);
    QComboBox* panels = started.Window->PanelChooser();
    // Once Monster2 is gone, the same panel name stands one index earlier.
    const int shown = panels->findText(QStringLiteral("Trade Page 2-2"));
    QVERIFY(shown > 0);
    panels->setCurrentIndex(shown);
    started.Dialogs.Files = {home.File(QStringLiteral("Mod.txt"))};
    started.Dialogs.Answers = {PromptButton::Yes};
    started.Window->Actions().Open->trigger();
    QCOMPARE(started.Engine().CurrentSettings().TxtFile,
             FromQ(home.File(QStringLiteral("Mod.txt"))));
    QCOMPARE(panels->currentText(), QStringLiteral("Trade Page 2-2"));
    QCOMPARE(panels->currentIndex(), shown - 1);
    // The selected row follows the panel that stays shown.
    QCOMPARE(started.Engine().SelectedRow(), 23);
}

ORNIVALE_TEST_MAIN(DocumentStateTest)
#include "document_state_test.moc"
