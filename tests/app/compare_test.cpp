// "Compare with...": another table chosen beside the open one lists what differs in the
// warnings, leads to the part of a difference, frames the other table's rectangles in the
// preview, follows every edit and ends on request.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/editing_panel.h"
#include "app/preview_widget.h"
#include "app/warning_list.h"
#include "engine/preview/overlay_draw.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

class CompareTest : public QObject {
    Q_OBJECT
private slots:
    void aComparedTableListsItsDifferenceAndFramesItsRectangles();
    void theListFollowsEditsOutsideVersionsAndOtherDocuments();
    void anUnreadableTableIsReportedAndComparesNothing();
};

namespace {

constexpr int Amazon2 = 16;
// Cell 0 is the row name, since the edited line starts with "Amazon2\t", so invLeft is the next
// cell.
constexpr int InvLeftColumn = 1;
const QString TableName = QStringLiteral("Inventory.txt");
const QString OtherName = QStringLiteral("Other.txt");

// The expansion table with Amazon2's invLeft moved by offset.
QByteArray TableWithAmazon2LeftMoved(int offset) {
    // Only the line that starts with "Amazon2\t" changes. A stored invLeft of 100 with offset -20
    // becomes 80, and offset 0 writes the same number back. Splitting on '\n' alone keeps any '\r'
    // at the line ends.
    QList<QByteArray> lines = TemplateBytes("inventorye").split('\n');
    for (QByteArray& line : lines) {
        if (!line.startsWith("Amazon2\t")) continue;
        QList<QByteArray> cells = line.split('\t');
        cells[InvLeftColumn] = QByteArray::number(cells[InvLeftColumn].toInt() + offset);
        line = cells.join('\t');
    }
    return lines.join('\n');
}

// The open table is the game's; Other.txt has Amazon2's panel 20 pixels further left.
struct ComparingWindow {
    TestHome Home;
    std::unique_ptr<StartedWindow> Started;

    // Both files are written before the window starts; Started is held by pointer so that it can
    // be built after them.
    ComparingWindow() {
        Home.WriteOptions(OptionsWithTable(Home, TableName, TableWithAmazon2LeftMoved(0),
                                           "Resolution=1\r\nGame=1\r\nSelectedPart=1\r\n"));
        Home.WriteFile(OtherName, TableWithAmazon2LeftMoved(-20));
        Started = std::make_unique<StartedWindow>(Home);
    }
    MainWindow& Window() { return *Started->Window; }
    EditorCore& Engine() { return Started->Engine(); }
    // This reads the open table from the engine each time, so it follows edits, undo and reloads.
    int OwnLeft() { return Engine().Table().Rows[Amazon2].Part(PartKind::main).Left; }
    void Compare() {
        // The file dialog is scripted before the trigger, since CompareWith asks for the other
        // table at once.
        Started->Dialogs.Files = {Home.File(OtherName)};
        Window().Actions().CompareWith->trigger();
    }
    // The "Differences" node of the warnings list, if there is one.
    QTreeWidgetItem* Differences() {
        QTreeWidget* tree = Window().Warnings().Tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0).startsWith(QStringLiteral("Differences")))
                return tree->topLevelItem(i);
        return nullptr;
    }
    // The preview's pixel on the compared panel's left frame, clear of the open table's own.
    QRgb ComparedFramePixel() {
        const TablePart& main = Engine().Table().Rows[Amazon2].Part(PartKind::main);
        // The point is derived from the open table's own rectangle, at mid-height. An edit to that
        // rectangle therefore moves the sampled pixel too.
        return Window().Preview()->Image().pixel(main.Left - 21, (main.Top + main.Bottom) / 2);
    }
};

} // namespace

// Before comparing, EndComparison is disabled and no node or compared frame exists. Afterwards the
// one difference reads the open value as A and the value 20 less as B. The overlay starts checked,
// and toggling it twice turns the frame off and on again. Ending the comparison removes the node
// and the frame and disables both actions.
void CompareTest::aComparedTableListsItsDifferenceAndFramesItsRectangles() {
    ComparingWindow comparing;
    QVERIFY(comparing.Started->Started);
    MainWindow& window = comparing.Window();
    QVERIFY(!window.Actions().EndComparison->isEnabled());
    QVERIFY(!comparing.Differences());
    QVERIFY(comparing.ComparedFramePixel() != OverlayComparedColor);

    comparing.Compare();
    QCOMPARE(comparing.Started->Dialogs.FileRequests.back().Title,
             QStringLiteral("Compare with..."));
    QTreeWidgetItem* differences = comparing.Differences();
    QVERIFY(differences);
    QCOMPARE(differences->text(0), QStringLiteral("Differences with Other.txt (1)"));
    const int left = comparing.OwnLeft();
    QCOMPARE(differences->child(0)->text(0),
             QStringLiteral("row 'Amazon2', column 'invLeft': '%1' in A, '%2' in B")
                 .arg(left)
                 .arg(left - 20));
    QVERIFY(window.Actions().ComparedOverlay->isChecked());
    QCOMPARE(comparing.ComparedFramePixel(), OverlayComparedColor);

    // Another panel and part shown: the double click comes back to the panel's main part.
    window.PanelChooser()->setCurrentIndex(3);
    QVERIFY(comparing.Engine().SelectedRow() != Amazon2);
    QVERIFY(comparing.Differences());
    DoubleClickWarningLine(window, comparing.Differences()->child(0));
    QCOMPARE(comparing.Engine().SelectedRow(), Amazon2);
    QCOMPARE(comparing.Engine().SelectedPart(), PartKind::main);
    QCOMPARE(window.Editing().PartChooser()->currentIndex(), PartIndex(PartKind::main));

    window.Actions().ComparedOverlay->trigger();
    QVERIFY(comparing.ComparedFramePixel() != OverlayComparedColor);
    window.Actions().ComparedOverlay->trigger();
    QCOMPARE(comparing.ComparedFramePixel(), OverlayComparedColor);

    window.Actions().EndComparison->trigger();
    QVERIFY(!comparing.Differences());
    QVERIFY(comparing.ComparedFramePixel() != OverlayComparedColor);
    QVERIFY(!window.Actions().EndComparison->isEnabled());
    QVERIFY(!window.Actions().ComparedOverlay->isEnabled());
}

// Typing the other table's left value and pressing Return leaves no differences, and Undo brings
// the one back. Take L as the game's left: the outside rewrite makes the open table L-20, the same
// as Other.txt. Opening Third.txt at L-30 makes it A, so B is L-20, that is, A plus 10.
void CompareTest::theListFollowsEditsOutsideVersionsAndOtherDocuments() {
    ComparingWindow comparing;
    MainWindow& window = comparing.Window();
    comparing.Compare();
    window.Editing().PartChooser()->setCurrentIndex(PartIndex(PartKind::main));
    QLineEdit* left = window.Editing().Field(EditField::Left);
    left->setFocus();
    left->setText(QString::number(comparing.OwnLeft() - 20));
    QTest::keyClick(left, Qt::Key_Return);
    QCOMPARE(comparing.Differences()->childCount(), 0);
    QCOMPARE(comparing.Differences()->text(0), QStringLiteral("Differences with Other.txt: none"));

    window.Actions().Undo->trigger();
    QCOMPARE(comparing.Differences()->childCount(), 1);

    // An outside version of the open table is compared as soon as it is read.
    comparing.Home.WriteFile(TableName, TableWithAmazon2LeftMoved(-20));
    // QTRY_COMPARE polls because the outside version is read some time after the file changes.
    QTRY_COMPARE(comparing.Differences()->childCount(), 0);

    // So is another document opened beside the comparison.
    comparing.Home.WriteFile(QStringLiteral("Third.txt"), TableWithAmazon2LeftMoved(-30));
    comparing.Started->Dialogs.Files = {comparing.Home.File(QStringLiteral("Third.txt"))};
    comparing.Started->Dialogs.Answers = {PromptButton::Yes};
    window.Actions().Open->trigger();
    QCOMPARE(comparing.Differences()->childCount(), 1);
    QVERIFY(
        comparing.Differences()->child(0)->text(0).endsWith(QStringLiteral("'%1' in A, '%2' in B")
                                                                .arg(comparing.OwnLeft())
                                                                .arg(comparing.OwnLeft() + 10)));
}

// Other.txt is replaced with a table whose invLeft holds the word 'left'. The one prompt has the
// fixed format text, and its details start with Other.txt's path. No comparison starts, so no node
// appears and EndComparison stays disabled.
void CompareTest::anUnreadableTableIsReportedAndComparesNothing() {
    ComparingWindow comparing;
    comparing.Home.WriteFile(OtherName, "Name\tinvLeft\r\nAmazon\tleft\r\n");
    comparing.Started->Dialogs.Answers = {PromptButton::Ok};
    comparing.Compare();
    const std::vector<PromptRequest>& asked = comparing.Started->Dialogs.Asked;
    QCOMPARE(asked.size(), size_t(1));
    QCOMPARE(asked[0].Text, std::string("Invalid Inventory.txt file format."));
    QVERIFY2(asked[0].Details.starts_with(comparing.Home.File(OtherName).toStdString()),
             asked[0].Details.c_str());
    QVERIFY(!comparing.Differences());
    QVERIFY(!comparing.Window().Actions().EndComparison->isEnabled());
}

ORNIVALE_TEST_MAIN(CompareTest)
#include "compare_test.moc"
