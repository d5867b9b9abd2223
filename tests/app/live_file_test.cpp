// The open table as other programs change it on disk: a new version is read as one undo
// step when nothing is unsaved and offered beside unsaved changes otherwise; rename-saves
// are followed, a removed file is reported, a half-written one leaves the document, and the
// program's own Save is never taken for an outside change.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/disk_change_bar.h"
#include "app/document_controller.h"
#include "app/preview_area.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <cstdio>

class LiveFileTest : public QObject {
    Q_OBJECT
private slots:
    void anOutsideWriteIsReadAsOneUndoStepKeepingTheView();
    void withUnsavedChangesTheBarOffersBothVersions_data();
    void withUnsavedChangesTheBarOffersBothVersions();
    void renameSavesAreFollowed();
    void aRemovedFileIsReportedAndSaveAsksWhere();
    void aHalfWrittenVersionIsReportedAndLeavesTheDocument();
    void ourOwnSaveIsNoOutsideChange();
    void undoingAReloadOfAnotherRowSetRefillsThePanels();
    void aNewSpriteInTheWorkingDirectoryIsDrawnAndCounted();
};

namespace {

const QString TableName = QStringLiteral("Inventory.txt");
// The Amazon's row and a value of its panel that the tests change.
constexpr int AmazonRow = 0;
constexpr int InvLeftColumn = 1;

// The expansion table with the Amazon's invLeft set to value.
QByteArray TableWithAmazonLeft(int value) {
    QList<QByteArray> lines = TemplateBytes("inventorye").split('\n');
    for (QByteArray& line : lines) {
        if (!line.startsWith("Amazon\t")) continue;
        QList<QByteArray> cells = line.split('\t');
        cells[InvLeftColumn] = QByteArray::number(value);
        line = cells.join('\t');
    }
    return lines.join('\n');
}

int AmazonLeft(EditorCore& engine) {
    return engine.Table().Rows[AmazonRow].Part(PartKind::main).Left;
}

// A window on the expansion table with the Amazon's invLeft at 1.
struct LiveWindow {
    TestHome Home;
    std::unique_ptr<StartedWindow> Started;

    LiveWindow() {
        Home.WriteOptions(OptionsWithTable(Home, TableName, TableWithAmazonLeft(1)));
        Started = std::make_unique<StartedWindow>(Home);
    }
    MainWindow& Window() { return *Started->Window; }
    EditorCore& Engine() { return Started->Engine(); }
    DiskChangeBar& Bar() { return *Window().DiskBar(); }
    ScriptedDialogs& Dialogs() { return Started->Dialogs; }
    // An unsaved change elsewhere in the table.
    void EditUnsaved() { Engine().SetPartValue(1, PartKind::main, Edge::Top, 5); }
};

} // namespace

void LiveFileTest::anOutsideWriteIsReadAsOneUndoStepKeepingTheView() {
    LiveWindow live;
    QVERIFY(live.Started->Started);
    live.Window().PanelChooser()->setCurrentIndex(3);
    const int shownRow = live.Engine().SelectedRow();
    live.Window().PreviewPage()->SetScaleSetting(2);

    live.Home.WriteFile(TableName, TableWithAmazonLeft(7));
    QTRY_COMPARE(AmazonLeft(live.Engine()), 7);
    QCOMPARE(live.Engine().UndoHistory().UndoName(), std::string("Reload from disk"));
    QCOMPARE(live.Engine().UndoHistory().Count(), size_t(1));
    QVERIFY(!live.Engine().IsModified());
    QVERIFY(live.Bar().isHidden());
    QCOMPARE(live.Window().PanelChooser()->currentIndex(), 3);
    QCOMPARE(live.Engine().SelectedRow(), shownRow);
    QCOMPARE(live.Window().PreviewPage()->ScaleSetting(), 2);

    // The reloaded version is what the file holds: taking it back is an unsaved change.
    live.Window().Actions().Undo->trigger();
    QCOMPARE(AmazonLeft(live.Engine()), 1);
    QVERIFY(live.Engine().IsModified());
    QVERIFY(live.Window().isWindowModified());
}

void LiveFileTest::withUnsavedChangesTheBarOffersBothVersions_data() {
    QTest::addColumn<bool>("loadTheirs");
    QTest::newRow("load theirs") << true;
    QTest::newRow("keep mine") << false;
}

void LiveFileTest::withUnsavedChangesTheBarOffersBothVersions() {
    QFETCH(bool, loadTheirs);
    LiveWindow live;
    live.EditUnsaved();
    live.Home.WriteFile(TableName, TableWithAmazonLeft(7));
    QTRY_VERIFY(live.Bar().isVisible());
    QCOMPARE(live.Bar().Text(), QStringLiteral("Inventory.txt changed on disk"));
    QCOMPARE(AmazonLeft(live.Engine()), 1);
    QVERIFY(live.Engine().IsModified());

    if (loadTheirs) {
        QTest::mouseClick(live.Bar().LoadTheirsButton(), Qt::LeftButton);
        QCOMPARE(AmazonLeft(live.Engine()), 7);
        QVERIFY(!live.Engine().IsModified());
        // Nothing is lost: the unsaved change is one Undo away.
        live.Window().Actions().Undo->trigger();
        QCOMPARE(live.Engine().Table().Rows[1].Part(PartKind::main).Top, 5);
        QCOMPARE(AmazonLeft(live.Engine()), 1);
        QVERIFY(live.Bar().isHidden());
        return;
    }
    QTest::mouseClick(live.Bar().KeepMineButton(), Qt::LeftButton);
    QVERIFY(live.Bar().isHidden());
    QVERIFY(live.Engine().IsModified());
    // Save asks once whether to replace the outside version, beside its overwrite question.
    live.Dialogs().Answers = {PromptButton::Yes, PromptButton::No};
    live.Window().Actions().Save->trigger();
    QCOMPARE(live.Dialogs().Asked.size(), size_t(2));
    const std::string question = live.Dialogs().Asked.back().Text;
    QVERIFY2(question.ends_with("Inventory.txt changed on disk since it was read; replace it?"),
             question.c_str());
    QCOMPARE(live.Home.ReadFile(TableName), TableWithAmazonLeft(7));
    live.Dialogs().Answers = {PromptButton::Yes};
    live.Window().Actions().Save->trigger();
    QCOMPARE(live.Dialogs().Asked.size(), size_t(3));
    QVERIFY(!live.Engine().IsModified());
    QCOMPARE(live.Home.ReadFile(TableName).contains("Amazon\t1\t"), true);
}

// An editor that writes another file and renames it over the table, twice.
void LiveFileTest::renameSavesAreFollowed() {
    LiveWindow live;
    for (int value : {7, 9}) {
        live.Home.WriteFile(QStringLiteral("Inventory.txt.tmp"), TableWithAmazonLeft(value));
        QCOMPARE(std::rename(live.Home.File(QStringLiteral("Inventory.txt.tmp")).toLocal8Bit(),
                             live.Home.File(TableName).toLocal8Bit()),
                 0);
        QTRY_COMPARE(AmazonLeft(live.Engine()), value);
    }
    QCOMPARE(live.Engine().UndoHistory().Count(), size_t(2));
}

void LiveFileTest::aRemovedFileIsReportedAndSaveAsksWhere() {
    LiveWindow live;
    QVERIFY(QFile::remove(live.Home.File(TableName)));
    QTRY_VERIFY(live.Bar().isVisible());
    QVERIFY2(live.Bar().Text().startsWith(QStringLiteral("Inventory.txt was removed or renamed")),
             qPrintable(live.Bar().Text()));
    QCOMPARE(AmazonLeft(live.Engine()), 1);
    live.Dialogs().Files = {std::nullopt};
    live.Window().Actions().Save->trigger();
    QCOMPARE(live.Dialogs().FileRequests.size(), size_t(1));
    QCOMPARE(live.Dialogs().FileRequests.back().Title, QStringLiteral("Save As..."));

    // A file there again is a change like any other.
    live.Home.WriteFile(TableName, TableWithAmazonLeft(4));
    QTRY_COMPARE(AmazonLeft(live.Engine()), 4);
    QVERIFY(live.Bar().isHidden());
}

void LiveFileTest::aHalfWrittenVersionIsReportedAndLeavesTheDocument() {
    LiveWindow live;
    live.Home.WriteFile(TableName, TableWithAmazonLeft(7).left(900));
    QTRY_VERIFY(live.Bar().isVisible());
    QVERIFY2(live.Bar().Text().contains(QStringLiteral("cannot be read")),
             qPrintable(live.Bar().Text()));
    QCOMPARE(AmazonLeft(live.Engine()), 1);
    QCOMPARE(live.Engine().UndoHistory().Count(), size_t(0));
    QVERIFY(live.Dialogs().Asked.empty());
}

void LiveFileTest::ourOwnSaveIsNoOutsideChange() {
    LiveWindow live;
    live.EditUnsaved();
    const std::string editName = live.Engine().UndoHistory().UndoName();
    live.Dialogs().Answers = {PromptButton::Yes};
    live.Window().Actions().Save->trigger();
    QCOMPARE(live.Dialogs().Asked.size(), size_t(1));
    QVERIFY(!live.Engine().IsModified());
    QTest::qWait(TableFileWatcher::SettleMilliseconds * 3);
    QCOMPARE(live.Engine().UndoHistory().UndoName(), editName);
    QCOMPARE(live.Engine().UndoHistory().Count(), size_t(1));
    QVERIFY(live.Bar().isHidden());
}

// A version without the Amazon2 row is read by name; undo and redo bring each panel list.
void LiveFileTest::undoingAReloadOfAnotherRowSetRefillsThePanels() {
    LiveWindow live;
    QComboBox* panels = live.Window().PanelChooser();
    const int expansionPanels = panels->count();
    QList<QByteArray> lines = TableWithAmazonLeft(1).split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("Amazon2\t"); });
    live.Home.WriteFile(TableName, lines.join('\n'));
    QTRY_COMPARE(panels->count(), expansionPanels - 1);

    live.Window().Actions().Undo->trigger();
    QCOMPARE(panels->count(), expansionPanels);
    QCOMPARE(panels->itemText(0), QStringLiteral("Amazon2"));
    live.Window().Actions().Redo->trigger();
    QCOMPARE(panels->count(), expansionPanels - 1);
}

// Counts of the status bar: "Graphics: N from files, M built-in[, K unreadable]".
void LiveFileTest::aNewSpriteInTheWorkingDirectoryIsDrawnAndCounted() {
    TestHome home;
    QVERIFY(QDir(home.Path()).mkpath(QStringLiteral("work")));
    home.WriteOptions(QuietOptions("[Settings]\r\nWorking_DIR=work\\\r\n"));
    StartedWindow started(home);
    QVERIFY(started.Started);
    QLabel* counts = started.Window->GraphicsOriginsLabel();
    QVERIFY2(counts->text().startsWith(QStringLiteral("Graphics: 0 from files")),
             qPrintable(counts->text()));

    const std::span<const uint8_t> border = ResourceBytes("Border.dc6");
    const QByteArray sprite(reinterpret_cast<const char*>(border.data()), qsizetype(border.size()));
    home.WriteFile(QStringLiteral("work/800BorderFrame.dc6"), sprite);
    QTRY_VERIFY2(counts->text().startsWith(QStringLiteral("Graphics: 1 from files")),
                 qPrintable(counts->text()));

    // Rewritten in place and cut short: counted as unreadable with its fault.
    home.WriteFile(QStringLiteral("work/800BorderFrame.dc6"), sprite.left(sprite.size() - 100));
    QTRY_VERIFY2(counts->text().endsWith(QStringLiteral("1 unreadable")),
                 qPrintable(counts->text()));
    QVERIFY(counts->toolTip().contains(QStringLiteral("800BorderFrame.dc6: frame")));
}

ORNIVALE_TEST_MAIN(LiveFileTest)
#include "live_file_test.moc"
