// The "Grid" page: the table as a spreadsheet with the selected row and part tinted.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/editing_panel.h"
#include "app/table_view.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

class TablePageTest : public QObject {
    Q_OBJECT
private slots:
    void showingThePageFillsItAndTintsTheSelection();
    void classicTableShowsTwelveRowsWithClassicTitles();
    void linesAfterTheLastPanelShowAsTheFileHasThem();
};

// With Resolution=1 the window shows the 800x600 half, and the head part is chosen before the Grid
// page is shown, so the tint checks below are made against the head of the selected row.
void TablePageTest::showingThePageFillsItAndTintsTheSelection() {
    TestHome home;
    home.WriteOptions(QuietOptions("Resolution=1\r\nGame=1\r\n"));
    StartedWindow started(home);
    started.Window->Editing().PartChooser()->setCurrentIndex(PartIndex(PartKind::head));
    // Page index 1 is the Grid page; the model's cells are filled when it is shown.
    started.Window->Pages()->setCurrentIndex(1);
    TableGridModel& model = started.Window->GridView()->Model();
    // The game table gives 32 rows, and column 4 carries the title "gridX".
    QCOMPARE(model.rowCount(), 32);
    QCOMPARE(model.columnCount(), 72);
    QCOMPARE(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("gridX"));
    QCOMPARE(model.headerData(12, Qt::Vertical, Qt::DisplayRole).toString(),
             QStringLiteral("Big Bank Page 1"));
    // The expected text is read from the engine's own row 16, so it follows whatever the template
    // holds; column 30 is where the model shows that head's Left value.
    const TablePart& head = started.Engine().Table().Rows[16].Part(PartKind::head);
    QCOMPARE(model.data(model.index(16, 30), Qt::DisplayRole).toString(),
             QString::number(head.Left));
    // The slot columns of "Monster" are empty.
    QCOMPARE(model.data(model.index(5, 12), Qt::DisplayRole).toString(), QString());
    // CellColor takes the column first and the row second. The cell (30,16) gets the strongest
    // tint; (35,3) and (3,16) share a middle tint; (6,3) and (0,3) each get a grey of their own.
    QCOMPARE(model.CellColor(30, 16), QColor(189, 255, 189));
    QCOMPARE(model.CellColor(35, 3), QColor(189, 221, 189));
    QCOMPARE(model.CellColor(3, 16), QColor(189, 221, 189));
    QCOMPARE(model.CellColor(6, 3), QColor(189, 189, 189));
    QCOMPARE(model.CellColor(0, 3), QColor(197, 197, 197));
    // Back on the preview the cells are emptied, the next showing fills them again.
    started.Window->Pages()->setCurrentIndex(0);
    // The model is held by reference, so the same object is read after the switch and its cells
    // are now empty.
    QCOMPARE(model.data(model.index(16, 30), Qt::DisplayRole).toString(), QString());
}

void TablePageTest::classicTableShowsTwelveRowsWithClassicTitles() {
    TestHome home;
    home.WriteOptions(
        OptionsWithTable(home, QStringLiteral("Classic.txt"), TemplateBytes("inventoryc")));
    StartedWindow started(home);
    started.Window->Pages()->setCurrentIndex(1);
    TableGridModel& model = started.Window->GridView()->Model();
    // The classic template has 12 rows instead of 32, and its columns 4 and 5 carry "gridRows" and
    // "gridCols" where the game table has "gridX".
    QCOMPARE(model.rowCount(), 12);
    QCOMPARE(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("gridRows"));
    QCOMPARE(model.headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("gridCols"));
}

void TablePageTest::linesAfterTheLastPanelShowAsTheFileHasThem() {
    TestHome home;
    QByteArray text = TemplateBytes("inventorye");
    // Without this line end, the first appended line would join the template's last line.
    if (!text.endsWith('\n')) text += "\r\n";
    // The empty second field and the leading zeros of "007" check that cells keep the text exactly
    // as written.
    text += "LocalStashPagesSave\t1\t\t007\r\n";
    // More lines than a table has rows, a separator among them, which is no row.
    text += "Mod1\t1\r\nExpansion\r\nMod2\t2\r\nMod3\t3\r\n";
    home.WriteOptions(OptionsWithTable(home, QStringLiteral("Mod.txt"), text));
    StartedWindow started(home);
    started.Window->Pages()->setCurrentIndex(1);
    TableGridModel& model = started.Window->GridView()->Model();
    // 32 table rows plus LocalStashPagesSave, Mod1, Mod2 and Mod3 give 36; "Expansion" has no tab
    // and is not counted.
    QCOMPARE(model.rowCount(), 36);
    QCOMPARE(model.headerData(35, Qt::Vertical, Qt::DisplayRole).toString(),
             QStringLiteral("Mod3"));
    QCOMPARE(model.data(model.index(34, 0), Qt::DisplayRole).toString(), QStringLiteral("2"));
    QCOMPARE(model.headerData(32, Qt::Vertical, Qt::DisplayRole).toString(),
             QStringLiteral("LocalStashPagesSave"));
    QCOMPARE(model.data(model.index(32, 0), Qt::DisplayRole).toString(), QStringLiteral("1"));
    QCOMPARE(model.data(model.index(32, 1), Qt::DisplayRole).toString(), QString());
    QCOMPARE(model.data(model.index(32, 2), Qt::DisplayRole).toString(), QStringLiteral("007"));
    // Rows from 32 on are extra lines; row 31 is the table's last real row.
    QVERIFY(model.IsExtraLine(32));
    QVERIFY(!model.IsExtraLine(31));
    // Only extra lines get a different foreground colour and a header tooltip.
    QVERIFY(model.data(model.index(32, 5), Qt::ForegroundRole).value<QColor>() !=
            model.data(model.index(31, 5), Qt::ForegroundRole).value<QColor>());
    QVERIFY(!model.headerData(32, Qt::Vertical, Qt::ToolTipRole).toString().isEmpty());
    QVERIFY(model.headerData(31, Qt::Vertical, Qt::ToolTipRole).toString().isEmpty());
}

ORNIVALE_TEST_MAIN(TablePageTest)
#include "table_page_test.moc"
