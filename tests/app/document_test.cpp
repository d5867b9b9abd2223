// The document commands of the main window: New, Open, Save, Save As and Reload, with the
// boxes and choosers answered through the scripted dialog service.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/editing_panel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The expansion template with Amazon's grid one pixel further left.
QByteArray EditedExpansionTable() {
    // Finds Amazon's line; the +2 steps over the CRLF that ends the line before it. Cells are
    // split on tabs, and only cell 7 is changed, by one less: for example "20" becomes "19".
    // openLoadsAValidTableAndResetsTheChoices reads that cell as the grid's Left.
    QByteArray bytes = TemplateBytes("inventorye");
    const qsizetype amazon = bytes.indexOf("\r\nAmazon\t") + 2;
    const QList<QByteArray> cells =
        bytes.mid(amazon, bytes.indexOf("\r\n", amazon) - amazon).split('\t');
    QByteArray line = cells[0];
    for (qsizetype i = 1; i < cells.size(); ++i)
        line += '\t' + (i == 7 ? QByteArray::number(cells[i].toInt() - 1) : cells[i]);
    // Joins the bytes before Amazon's line, the changed line, and everything from the CRLF that
    // ends it.
    return bytes.left(amazon) + line + bytes.mid(bytes.indexOf("\r\n", amazon));
}

// Amazon's panel Left becomes 1: the first value of its line.
void MakeOneChange(EditorCore& engine) {
    engine.SetPartValue(0, PartKind::main, Edge::Left, 1);
}

} // namespace

class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    void newWritesTheClassicTemplateAndOpensIt();
    void newKeepsAnExistingFileWhenNotToOverwrite();
    void openLoadsAValidTableAndResetsTheChoices();
    void openOfAnInvalidFileKeepsTheProgramAndTheTable();
    void openOfAMissingFileCancelledKeepsTheDocument();
    void saveOfTheInternalTableAsksWhereAndSparesTheWorkingTable();
    void saveOfAVanishedDocumentAsksWhere();
    void failedSaveAsKeepsTheDocumentName();
    void failedOpenKeepsHistoryChoicesAndSelection();
    void choosersStartInTheDocumentsFolderElseTheWorkingDirectory();
    void saveAsNamesTheNewDocument();
    void reloadWithoutTheTableKeepsItAndItsHistory();
    void reloadWithTheTableReadsTheConfiguredOne();
};

void DocumentTest::newWritesTheClassicTemplateAndOpensIt() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    TestHome target;
    StartedWindow started(home);
    // Yes answers the single "New..." question, and the target folder answers the folder chooser.
    started.Dialogs.Answers = {PromptButton::Yes};
    started.Dialogs.Folders = {target.Path()};
    started.Window->Actions().New->trigger();
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(started.Dialogs.Asked[0].Title, std::string("New..."));
    // The classic template is written as Inventory.txt and opened, leaving game choice 1 disabled
    // and 12 panels offered.
    QCOMPARE(target.ReadFile(QStringLiteral("Inventory.txt")), TemplateBytes("inventoryc"));
    QVERIFY(IsClassic(started.Engine().Table()));
    QVERIFY(started.Window->DocumentHintText().endsWith(QStringLiteral("Inventory.txt")));
    QVERIFY(!started.Window->GameChooser()->button(1)->isEnabled());
    QCOMPARE(started.Window->PanelChooser()->count(), 12);
}

void DocumentTest::newKeepsAnExistingFileWhenNotToOverwrite() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    TestHome target;
    target.WriteFile(QStringLiteral("Inventory.txt"), "mine");
    StartedWindow started(home);
    // With Inventory.txt already in the folder, a second question, "File exists", is asked. No
    // keeps the file as it was and leaves the document internal.
    started.Dialogs.Answers = {PromptButton::No, PromptButton::No};
    started.Dialogs.Folders = {target.Path()};
    started.Window->Actions().New->trigger();
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(2));
    QCOMPARE(started.Dialogs.Asked[1].Title, std::string("File exists"));
    QCOMPARE(target.ReadFile(QStringLiteral("Inventory.txt")), QByteArray("mine"));
    QVERIFY(started.Window->DocumentHintText().endsWith(QStringLiteral("Internal.")));
}

void DocumentTest::openLoadsAValidTableAndResetsTheChoices() {
    TestHome home;
    // [Startup] sets Resolution=0. The test picks resolution 1 before opening, and the open must
    // set it back to 0.
    home.WriteOptions(QuietOptions("Resolution=0\r\n"));
    home.WriteFile(QStringLiteral("Edited.txt"), EditedExpansionTable());
    StartedWindow started(home);
    EditorCore& engine = started.Engine();
    const int left = engine.TableForSetup().Rows[0].Part(PartKind::grid).Left;
    started.Window->ResolutionChooser()->button(1)->click();
    QCOMPARE(started.Window->ResolutionChooser()->checkedId(), 1);
    MakeOneChange(engine);
    started.Dialogs.Files = {home.File(QStringLiteral("Edited.txt"))};
    started.Dialogs.Answers = {PromptButton::Yes};
    started.Window->Actions().Open->trigger();
    QCOMPARE(started.Dialogs.Asked[0].Title, std::string("Confirmation..."));
    QCOMPARE(engine.Table().Rows[0].Part(PartKind::grid).Left, left - 1);
    QCOMPARE(engine.CurrentSettings().TxtFile,
             home.File(QStringLiteral("Edited.txt")).toStdString());
    // Back to the [Startup] choices (640x480), and nothing to undo in the new document.
    QCOMPARE(started.Window->ResolutionChooser()->checkedId(), 0);
    started.Window->Actions().Undo->trigger();
    // Undo with nothing to undo beeps once.
    QCOMPARE(started.Dialogs.Beeps, 1);
}

void DocumentTest::openOfAnInvalidFileKeepsTheProgramAndTheTable() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    // 13 row lines, "Amazon" twice: neither placed by name nor by position.
    QByteArray tooManyLines = TemplateBytes("inventoryc");
    const qsizetype amazon = tooManyLines.indexOf("\r\nAmazon\t") + 2;
    // Appends a copy of Amazon's line, with its CRLF, to the end of the file.
    tooManyLines += tooManyLines.mid(amazon, tooManyLines.indexOf("\r\n", amazon) + 2 - amazon);
    home.WriteFile(QStringLiteral("Invalid.txt"), tooManyLines);
    StartedWindow started(home);
    const InventoryTable before = started.Engine().Table();
    const QString hint = started.Window->DocumentHintText();
    started.Dialogs.Files = {home.File(QStringLiteral("Invalid.txt"))};
    // Yes answers the confirmation and Ok the error box. The table, the window and the hint are
    // left as they were.
    started.Dialogs.Answers = {PromptButton::Yes, PromptButton::Ok};
    started.Window->Actions().Open->trigger();
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(2));
    QCOMPARE(started.Dialogs.Asked[1].Text, std::string("Invalid Inventory.txt file format."));
    QVERIFY(started.Window->isVisible());
    QCOMPARE(started.Engine().Table().Rows, before.Rows);
    QCOMPARE(started.Window->DocumentHintText(), hint);
}

void DocumentTest::openOfAMissingFileCancelledKeepsTheDocument() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    MakeOneChange(started.Engine());
    const QString hint = started.Window->DocumentHintText();
    started.Dialogs.Files = {home.File(QStringLiteral("Missing.txt"))};
    // The three answers cover the confirmation, the read failure, and the read failure again after
    // Retry.
    started.Dialogs.Answers = {PromptButton::Yes, PromptButton::Retry, PromptButton::Cancel};
    started.Window->Actions().Open->trigger();
    // The read failure was offered twice (Retry repeats it), then Cancel gave up.
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(3));
    QCOMPARE(started.Dialogs.Asked[2].Buttons, PromptButtons::RetryCancel);
    QVERIFY(started.Window->isVisible());
    QCOMPARE(started.Window->DocumentHintText(), hint);
    // The document is still the internal table with no file name, and its unsaved change stays.
    QVERIFY(started.Engine().CurrentSettings().TxtFile.empty());
    QCOMPARE(started.Engine().Table().Rows[0].Part(PartKind::main).Left, 1);
}

void DocumentTest::saveOfTheInternalTableAsksWhereAndSparesTheWorkingTable() {
    TestHome home;
    // Empty Working_DIR and Working_TXT start the window on the internal table.
    home.WriteOptions(QuietOptions("[Settings]\r\nWorking_DIR=\r\nWorking_TXT=\r\n"));
    StartedWindow started(home);
    QVERIFY(started.Window->DocumentHintText().endsWith(QStringLiteral("Internal.")));
    // Another table lies in the working directory, created after the start.
    home.WriteFile(QStringLiteral("Inventory.txt"), EditedExpansionTable());
    MakeOneChange(started.Engine());
    // Saving the internal table goes straight to the file chooser, shown once and with no
    // "Save..." question. The chosen file gets the table, and Inventory.txt in the working
    // directory is left alone.
    started.Dialogs.Files = {home.File(QStringLiteral("Chosen.txt"))};
    started.Window->Actions().Save->trigger();
    QVERIFY(!started.Dialogs.WasAsked("Save..."));
    QCOMPARE(started.Dialogs.StartFolders.size(), std::size_t(1));
    QCOMPARE(home.ReadFile(QStringLiteral("Inventory.txt")), EditedExpansionTable());
    QVERIFY(home.ReadFile(QStringLiteral("Chosen.txt")).contains("\r\nAmazon\t1\t"));
    QVERIFY(started.Window->DocumentHintText().endsWith(QStringLiteral("Chosen.txt")));
}

void DocumentTest::saveOfAVanishedDocumentAsksWhere() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    home.WriteFile(QStringLiteral("Mod.txt"), TemplateBytes("inventorye"));
    StartedWindow started(home);
    started.Dialogs.Files = {home.File(QStringLiteral("Mod.txt"))};
    started.Dialogs.Answers = {PromptButton::Yes};
    started.Window->Actions().Open->trigger();
    QVERIFY(started.Window->DocumentHintText().endsWith(QStringLiteral("Mod.txt")));
    QVERIFY(QFile::remove(home.File(QStringLiteral("Mod.txt"))));
    MakeOneChange(started.Engine());
    // The chooser is cancelled: nothing is written anywhere and the name stays.
    started.Dialogs.Asked.clear();
    // An empty answer stands for the chooser being cancelled.
    started.Dialogs.Files = {std::nullopt};
    started.Window->Actions().Save->trigger();
    QVERIFY(started.Dialogs.Asked.empty());
    // The chooser's answer was used up, so the chooser was shown, yet no question was asked and no
    // file was written.
    QVERIFY(started.Dialogs.Files.empty());
    QVERIFY(!QFile::exists(home.File(QStringLiteral("Mod.txt"))));
    QVERIFY(!QFile::exists(home.File(QStringLiteral("Inventory.txt"))));
    QVERIFY(started.Window->DocumentHintText().endsWith(QStringLiteral("Mod.txt")));
}

void DocumentTest::failedSaveAsKeepsTheDocumentName() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    const QString hint = started.Window->DocumentHintText();
    const std::string document = started.Engine().CurrentSettings().TxtFile;
    // The folder does not exist, so the write fails and a Retry/Cancel box is shown. Cancel leaves
    // the document's name and file unchanged.
    started.Dialogs.Files = {home.File(QStringLiteral("no such folder/Copy.txt"))};
    started.Dialogs.Answers = {PromptButton::Cancel};
    started.Window->Actions().SaveAs->trigger();
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(started.Dialogs.Asked[0].Buttons, PromptButtons::RetryCancel);
    QCOMPARE(started.Window->DocumentHintText(), hint);
    QCOMPARE(started.Engine().CurrentSettings().TxtFile, document);
}

void DocumentTest::failedOpenKeepsHistoryChoicesAndSelection() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    MainWindow& window = *started.Window;
    // Resolution, panel and part choices are set before the failed open, and each must still hold
    // afterwards.
    window.ResolutionChooser()->button(0)->click();
    window.PanelChooser()->setCurrentIndex(3);
    window.Editing().PartChooser()->setCurrentIndex(4);
    const int left = started.Engine().TableForSetup().Rows[0].Part(PartKind::main).Left;
    MakeOneChange(started.Engine());
    const InventoryTable table = started.Engine().Table();
    const int row = started.Engine().SelectedRow();
    started.Dialogs.Files = {home.File(QStringLiteral("Missing.txt"))};
    started.Dialogs.Answers = {PromptButton::Yes, PromptButton::Cancel};
    window.Actions().Open->trigger();
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(2));
    QVERIFY(QString::fromStdString(started.Dialogs.Asked[1].Text)
                .endsWith(QStringLiteral("'Cancel' to keep the current table.")));
    QCOMPARE(started.Engine().Table().Rows, table.Rows);
    // The failed open keeps the one undo step, and undoing it brings back the original Left.
    QCOMPARE(started.Engine().UndoHistory().Count(), uint16_t(1));
    QCOMPARE(window.GameChooser()->checkedId(), 1);
    QCOMPARE(window.ResolutionChooser()->checkedId(), 0);
    QCOMPARE(window.PanelChooser()->currentIndex(), 3);
    QCOMPARE(window.Editing().PartChooser()->currentIndex(), 4);
    QCOMPARE(started.Engine().SelectedRow(), row);
    // What the history holds still comes back.
    window.Actions().Undo->trigger();
    QCOMPARE(started.Engine().Table().Rows[0].Part(PartKind::main).Left, left);
}

void DocumentTest::choosersStartInTheDocumentsFolderElseTheWorkingDirectory() {
    TestHome home;
    QVERIFY(QDir(home.Path()).mkpath(QStringLiteral("work")));
    QVERIFY(QDir(home.Path()).mkpath(QStringLiteral("mod")));
    home.WriteFile(QStringLiteral("mod/Inventory.txt"), TemplateBytes("inventorye"));
    struct Case {
        const char* Txt;
        QString Expected;
    };
    // With no table named, the choosers start in the working directory "work". With the table in
    // "mod", they start in that table's folder.
    const Case cases[] = {
        {"", QDir(home.File(QStringLiteral("work"))).absolutePath()},
        {"mod/Inventory.txt", QDir(home.File(QStringLiteral("mod"))).absolutePath()},
    };
    for (const Case& c : cases) {
        home.WriteOptions(QuietOptions(
            QByteArray("[Settings]\r\nWorking_DIR=work/\r\nWorking_TXT=") + c.Txt + "\r\n"));
        StartedWindow started(home);
        // Two cancelled file choosers, for Open and Save As, and one cancelled folder chooser, for
        // New. So three start folders are recorded, each checked against the case.
        started.Dialogs.Files = {std::nullopt, std::nullopt};
        started.Dialogs.Folders = {std::nullopt};
        started.Dialogs.Answers = {PromptButton::Yes};
        started.Window->Actions().Open->trigger();
        started.Window->Actions().SaveAs->trigger();
        started.Window->Actions().New->trigger();
        QCOMPARE(started.Dialogs.StartFolders.size(), std::size_t(3));
        for (const QString& folder : started.Dialogs.StartFolders)
            QCOMPARE(QDir(folder).absolutePath(), c.Expected);
    }
}

void DocumentTest::saveAsNamesTheNewDocument() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    MakeOneChange(started.Engine());
    // Save As writes the table to the chosen file without any question, and the document takes its
    // name.
    started.Dialogs.Files = {home.File(QStringLiteral("Copy.txt"))};
    started.Window->Actions().SaveAs->trigger();
    QVERIFY(home.ReadFile(QStringLiteral("Copy.txt")).contains("\r\nAmazon\t1\t"));
    QVERIFY(started.Window->DocumentHintText().endsWith(QStringLiteral("Copy.txt")));
    QVERIFY(started.Dialogs.Asked.empty());
}

void DocumentTest::reloadWithoutTheTableKeepsItAndItsHistory() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    MakeOneChange(started.Engine());
    QCOMPARE(started.Engine().UndoHistory().Count(), uint16_t(1));
    // No to the reload question keeps the table, its change and its one undo step. The document
    // stays internal, and Undo still reverts the change.
    started.Dialogs.Answers = {PromptButton::No};
    started.Window->Actions().Reload->trigger();
    QCOMPARE(started.Dialogs.Asked[0].Title, std::string("Reload..."));
    QCOMPARE(started.Engine().Table().Rows[0].Part(PartKind::main).Left, 1);
    QCOMPARE(started.Engine().UndoHistory().Count(), std::size_t(1));
    QVERIFY(started.Window->DocumentHintText().endsWith(QStringLiteral("Internal.")));
    started.Window->Actions().Undo->trigger();
    QVERIFY(started.Engine().Table().Rows[0].Part(PartKind::main).Left != 1);
}

void DocumentTest::reloadWithTheTableReadsTheConfiguredOne() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    const int left = started.Engine().TableForSetup().Rows[0].Part(PartKind::grid).Left;
    // Configured after start: Reload with Yes opens it.
    home.WriteOptions(OptionsWithTable(home, QStringLiteral("Edited.txt"), EditedExpansionTable()));
    started.Dialogs.Answers = {PromptButton::Yes};
    started.Window->Actions().Reload->trigger();
    QCOMPARE(started.Engine().Table().Rows[0].Part(PartKind::grid).Left, left - 1);
    QVERIFY(started.Window->DocumentHintText().endsWith(QStringLiteral("Edited.txt")));
    // Cancel does nothing at all.
    MakeOneChange(started.Engine());
    // After one new change, Cancel leaves the table and its single undo step untouched.
    started.Dialogs.Answers = {PromptButton::Cancel};
    started.Window->Actions().Reload->trigger();
    QCOMPARE(started.Engine().UndoHistory().Count(), uint16_t(1));
}

ORNIVALE_TEST_MAIN(DocumentTest)
#include "document_test.moc"
