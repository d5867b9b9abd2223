// Editing in the main window: dragging on the preview, undo and redo, arrow keys with the
// delayed warnings, a field commit, the warnings double click and folding the toolboxes.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/check_list.h"
#include "app/editing_panel.h"
#include "app/license_text.h"
#include "app/preview_widget.h"
#include "app/tool_column.h"
#include "app/toolbox.h"
#include "app/warning_list.h"
#include "engine/preview/info_box.h"
#include "qtglue/qt_text_hook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>

namespace {

// Goes through every top-level row whose text is row, not just the first, and returns the first
// child whose text is line, or nullptr when no such row or child exists.
QTreeWidgetItem* FindChild(QTreeWidget* tree, const QString& row, const QString& line) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = tree->topLevelItem(i);
        if (node->text(0) != row) continue;
        for (int j = 0; j < node->childCount(); ++j)
            if (node->child(j)->text(0) == line) return node->child(j);
    }
    return nullptr;
}

// Stops at the first top-level row whose column 0 text matches, so a panel counts as listed while
// any warning at all remains under it.
bool RowListed(QTreeWidget* tree, const QString& row) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == row) return true;
    return false;
}

} // namespace

// QtTest runs private slots in the order they are declared, so the font check declared first sees
// no application font yet, whatever its place among the definitions below.
class EditingTest : public QObject {
    Q_OBJECT
private slots:
    // First: no test before it has drawn an engine text.
    void infoFontLoadsWithTheFirstInfoBox();
    void dragOfTheGridsRightEdgeUndoesAndRedoes();
    void clickWithoutMovingLeavesNoUndoStep();
    void arrowKeysMoveAndWarningsFollowOneSecondLater();
    void fieldCommitOnEnterDerivesTheSlotWidthAndRefusesOutOfRange();
    void aPanelWithoutSlotsOffersNoSlotParts();
    void warningDoubleClickSwitchesGameAndResolution();
    void warningListOpenedLateShowsTheWarningsFoundAtStart();
    void foldingAToolboxRestacksTheColumn();
    void partDraggedOffThePreviewStaysGrabbable();
    void infoBoxLinesFitTheirTenPixels();
    void engineTextsUseTheCompiledInFonts();
};

// The press lands on the grid's right edge, the move draws the info box, and the release commits
// one undo step, which is then undone, undone again with nothing left, and redone.
void EditingTest::dragOfTheGridsRightEdgeUndoesAndRedoes() {
    TestHome home;
    home.WriteOptions(Amazon2Options());
    StartedWindow started(home);
    QVERIFY(started.Started);
    EditorCore& engine = started.Engine();
    // The Amazon2 options start the window on row 16 with its grid selected, which every later
    // read of Rows[16] depends on.
    QCOMPARE(engine.SelectedRow(), 16);
    QCOMPARE(engine.SelectedPart(), PartKind::grid);
    const TablePart before = engine.Table().Rows[16].Part(PartKind::grid);
    PreviewWidget* preview = started.Window->Preview();
    // Right edge at mid height: with Top 100 and Bottom 200 the press is at (Right, 150).
    const QPoint press(before.Right, (before.Top + before.Bottom) / 2);
    QTest::mousePress(preview, Qt::LeftButton, {}, press);
    // The drag mode is settled by the press alone, before any movement.
    QCOMPARE(engine.CurrentDragMode(), DragMode::RightEdge);
    QTest::mouseMove(preview, press + QPoint(10, 0));
    // "Draw info" is on: the info box beside the pointer carries white text.
    QVERIFY(engine.Layers().InfoVisible);
    const Bitmap32& info = engine.Layers().Info;
    // Counts pixels across all Width*Height values; one pure white pixel is enough to show text
    // was drawn while the drag was still going.
    QVERIFY(std::count(info.Bits(), info.Bits() + info.Width() * info.Height(), 0xFFFFFFFFu) > 0);
    // The extra 3 pixels down must not move a right-edge drag, hence the checks that Top and Left
    // stay put.
    QTest::mouseMove(preview, press + QPoint(25, 3));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, press + QPoint(25, 3));
    const TablePart after = engine.TableForSetup().Rows[16].Part(PartKind::grid);
    QCOMPARE(after.Right, before.Right + 25);
    QCOMPARE(after.Left, before.Left);
    QCOMPARE(after.Top, before.Top);
    // The Right field follows the committed drag without being touched.
    QCOMPARE(started.Window->Editing().Field(EditField::Right)->text(),
             QString::number(before.Right + 25));

    started.Window->Actions().Undo->trigger();
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::grid).Right, before.Right);
    QCOMPARE(started.Window->Editing().Field(EditField::Right)->text(),
             QString::number(before.Right));
    // Only one step existed, so this second undo has nothing to take back and the window beeps
    // once.
    started.Window->Actions().Undo->trigger();
    QCOMPARE(started.Dialogs.Beeps, 1);
    // Redo reapplies the full 25 pixels and, unlike the empty undo, must not beep again.
    started.Window->Actions().Redo->trigger();
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::grid).Right, before.Right + 25);
    QCOMPARE(started.Window->Editing().Field(EditField::Right)->text(),
             QString::number(before.Right + 25));
    QCOMPARE(started.Dialogs.Beeps, 1);
}

// A press and release at the same point in the grid's middle must change nothing and record
// nothing.
void EditingTest::clickWithoutMovingLeavesNoUndoStep() {
    TestHome home;
    home.WriteOptions(Amazon2Options());
    StartedWindow started(home);
    EditorCore& engine = started.Engine();
    const TablePart grid = engine.TableForSetup().Rows[16].Part(PartKind::grid);
    const QPoint inside((grid.Left + grid.Right) / 2, (grid.Top + grid.Bottom) / 2);
    QTest::mouseClick(started.Window->Preview(), Qt::LeftButton, {}, inside);
    QCOMPARE(engine.UndoHistory().Count(), uint16_t(0));
    // Compares the whole part, so no field may shift by even a pixel.
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::grid), grid);
}

void EditingTest::arrowKeysMoveAndWarningsFollowOneSecondLater() {
    TestHome home;
    home.WriteOptions(Amazon2Options());
    StartedWindow started(home);
    EditorCore& engine = started.Engine();
    QTreeWidget* tree = started.Window->Warnings().Tree();
    // The game's own grid is 287 wide where ten cells of 29 need 289.
    QVERIFY(FindChild(tree, QStringLiteral("Amazon2"), QStringLiteral("Grid not covered.")));
    const TablePart before = engine.Table().Rows[16].Part(PartKind::grid);
    PreviewWidget* preview = started.Window->Preview();
    preview->setFocus();
    // A plain arrow moves the whole part: both edges shift by one, so Left and Right each drop by
    // 1.
    QTest::keyClick(preview, Qt::Key_Left);
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::grid).Left, before.Left - 1);
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::grid).Right, before.Right - 1);
    QCOMPARE(started.Window->Editing().Field(EditField::Left)->text(),
             QString::number(before.Left - 1));
    // Ctrl resizes: grow the grid until it covers its cells (one pixel short of them).
    const TablePart& main = engine.Table().Rows[16].Part(PartKind::main);
    // With the grid 287 wide and ten cells of 29, this gives 10 * 29 - 1 - 287 = 2 presses of
    // Ctrl+Right.
    const int wider = main.Width * before.Width - 1 - (before.Right - before.Left);
    const int taller = main.Height * before.Height - 1 - (before.Bottom - before.Top);
    // Keeps the loops short and proves the grid starts too narrow, while the height may already
    // fit and need no presses.
    QVERIFY(wider > 0 && wider < 10 && taller >= 0 && taller < 10);
    for (int i = 0; i < wider; ++i)
        QTest::keyClick(preview, Qt::Key_Right, Qt::ControlModifier);
    for (int i = 0; i < taller; ++i)
        QTest::keyClick(preview, Qt::Key_Down, Qt::ControlModifier);
    // Ctrl+Right grows only the width; the span grows by exactly wider, so Left stayed where the
    // plain arrow left it.
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::grid).Right -
                 engine.Table().Rows[16].Part(PartKind::grid).Left,
             before.Right - before.Left + wider);
    // Right after the keys the recheck is still pending, so the stale warning must still be
    // listed.
    QVERIFY(started.Window->WarningsTimer().isActive());
    QVERIFY(FindChild(tree, QStringLiteral("Amazon2"), QStringLiteral("Grid not covered.")));
    // Polls until the warnings timer has stopped, allowing three seconds for a recheck due after
    // one.
    QTRY_VERIFY_WITH_TIMEOUT(!started.Window->WarningsTimer().isActive(), 3000);
    // The whole Amazon2 row is gone, not just the line, so the grid was its only warning.
    QVERIFY(!RowListed(tree, QStringLiteral("Amazon2")));
    // Every key press is one undo step, the move's two edges included.
    QCOMPARE(int(engine.UndoHistory().Count()), 1 + wider + taller);
}

void EditingTest::fieldCommitOnEnterDerivesTheSlotWidthAndRefusesOutOfRange() {
    TestHome home;
    home.WriteOptions(Amazon2Options());
    StartedWindow started(home);
    EditorCore& engine = started.Engine();
    // Changing the chooser's index is enough to change the engine's selected part.
    started.Window->Editing().PartChooser()->setCurrentIndex(PartIndex(PartKind::head));
    QCOMPARE(engine.SelectedPart(), PartKind::head);
    const TablePart head = engine.Table().Rows[16].Part(PartKind::head);
    QLineEdit* left = started.Window->Editing().Field(EditField::Left);
    left->setFocus();
    // A Left 10 past the head's Right, say Right 300 and Left 310, leaves no room between the
    // edges.
    left->setText(QString::number(head.Right + 10));
    QTest::keyClick(left, Qt::Key_Return);
    const TablePart after = engine.TableForSetup().Rows[16].Part(PartKind::head);
    // Right is pulled along to Left, so both read 310 in that example and the width works out to
    // 0.
    QCOMPARE(after.Left, head.Right + 10);
    QCOMPARE(after.Right, head.Right + 10);
    QCOMPARE(after.Width, uint8_t(0));
    QCOMPARE(started.Window->Editing().Field(EditField::Right)->text(),
             QString::number(head.Right + 10));
    QCOMPARE(started.Window->Editing().Field(EditField::Width)->text(), QStringLiteral("0"));
    // Out of range is refused: the old value comes back and the status bar says why.
    const std::size_t steps = engine.UndoHistory().Count();
    // 5000 is outside the -800 to 800 range the status message names.
    left->setText(QStringLiteral("5000"));
    QTest::keyClick(left, Qt::Key_Return);
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::head).Left, head.Right + 10);
    QCOMPARE(left->text(), QString::number(head.Right + 10));
    QCOMPARE(started.Window->statusBar()->currentMessage(),
             QStringLiteral("Left takes a whole number from -800 to 800."));
    QCOMPARE(engine.UndoHistory().Count(), steps);
    // Letters never reach the field.
    left->selectAll();
    QTest::keyClicks(left, QStringLiteral("x"));
    QTest::keyClick(left, Qt::Key_Return);
    QCOMPARE(left->text(), QString::number(head.Right + 10));
    QCOMPARE(engine.UndoHistory().Count(), steps);
}

void EditingTest::warningDoubleClickSwitchesGameAndResolution() {
    TestHome home;
    // Game 0 and resolution 0 start the window away from the Druid2 warning, so the double click
    // has something to switch.
    home.WriteOptions(QuietOptions("Game=0\r\nResolution=0\r\n"));
    StartedWindow started(home);
    MainWindow& window = *started.Window;
    QCOMPARE(window.GameChooser()->checkedId(), 0);
    QCOMPARE(window.ResolutionChooser()->checkedId(), 0);
    QTreeWidget* tree = window.Warnings().Tree();
    // The warning list holds lines for other games and resolutions than the current one.
    QTreeWidgetItem* line =
        FindChild(tree, QStringLiteral("Druid2"), QStringLiteral("Grid not covered."));
    QVERIFY(line);
    DoubleClickWarningLine(window, line);
    QCOMPARE(window.GameChooser()->checkedId(), 1);
    QCOMPARE(window.ResolutionChooser()->checkedId(), 1);
    QCOMPARE(window.PanelChooser()->currentText(), QStringLiteral("Druid2"));
    // The double click also selects the warned panel's row, 30 here.
    QCOMPARE(started.Engine().SelectedRow(), 30);
    // A line that names no part keeps the selected one.
    QCOMPARE(window.Editing().PartChooser()->currentIndex(), PartIndex(PartKind::grid));
    // Resolution 1 gives an 800 by 600 preview picture.
    QCOMPARE(window.Preview()->PictureSize(), QSize(800, 600));
}

// The list of a box folded at start is made when the box opens, with what was found before.
void EditingTest::warningListOpenedLateShowsTheWarningsFoundAtStart() {
    TestHome home;
    // Written without the quiet options, and with the Warnings box folded at start, as the next
    // check requires.
    home.WriteOptions("[Startup]\r\nSplashScreen=0\r\nGame=0\r\nResolution=0\r\n");
    StartedWindow started(home);
    MainWindow& window = *started.Window;
    Toolbox* box = window.Column()->Box(ToolboxId::Warnings);
    QVERIFY(box->Folded());
    // A folded box still counts its warnings in its title.
    QVERIFY(box->title().startsWith(QStringLiteral("Warnings (")));
    window.ViewAction(ToolboxId::Warnings)->trigger();
    QVERIFY(!box->Folded());
    // The tree built on opening is the same one the window's warning list hands out, and it is
    // shown.
    QTreeWidget* tree = box->findChild<QTreeWidget*>();
    QCOMPARE(tree, window.Warnings().Tree());
    QVERIFY(tree->isVisible());
    QTreeWidgetItem* line =
        FindChild(tree, QStringLiteral("Druid2"), QStringLiteral("Grid not covered."));
    QVERIFY(line);
    // Its double click leads to the warned panel as a list made at start does.
    DoubleClickWarningLine(window, line);
    QCOMPARE(window.PanelChooser()->currentText(), QStringLiteral("Druid2"));
}

void EditingTest::foldingAToolboxRestacksTheColumn() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    MainWindow& window = *started.Window;
    // Zoom's place before folding is the reference for both the fold and the unfold.
    const int zoomTop = window.Column()->Box(ToolboxId::Zoom)->y();
    // A click in the caption strip acts as the "View" item.
    QTest::mouseClick(window.Column()->Box(ToolboxId::Edits), Qt::LeftButton, {}, QPoint(20, 6));
    QVERIFY(window.Column()->Box(ToolboxId::Edits)->Folded());
    QVERIFY(!window.ViewAction(ToolboxId::Edits)->isChecked());
    // A folded box shrinks to the fixed folded height.
    QCOMPARE(window.Column()->Box(ToolboxId::Edits)->height(), Toolbox::FoldedHeight);
    // Zoom, below Edits in the column, rises by the 120 pixels Edits gave up.
    QCOMPARE(window.Column()->Box(ToolboxId::Zoom)->y(), zoomTop - 120);
    // The folded box hides its fields from view within it.
    QVERIFY(!window.Editing()
                 .Field(EditField::Left)
                 ->isVisibleTo(window.Column()->Box(ToolboxId::Edits)));
    window.ViewAction(ToolboxId::Edits)->trigger();
    QVERIFY(!window.Column()->Box(ToolboxId::Edits)->Folded());
    QVERIFY(window.ViewAction(ToolboxId::Edits)->isChecked());
    // Unfolding restores the column exactly, so Zoom returns to its old top.
    QCOMPARE(window.Column()->Box(ToolboxId::Zoom)->y(), zoomTop);
    // Every box folded: each sits 2 pixels below the previous one.
    window.Column()->ToggleAll();
    QVERIFY(window.Column()->Box(ToolboxId::Main)->Folded());
    // 2 + 4 * 22: the first box's 2-pixel offset and then four folded boxes above Warnings, each
    // taking 22 pixels with its gap.
    QCOMPARE(window.Column()->Box(ToolboxId::Warnings)->y(), 2 + 4 * 22);
}

void EditingTest::partDraggedOffThePreviewStaysGrabbable() {
    // One point far up and left of the preview and one far down and right, to test both edges.
    const QPoint corners[] = {{-3000, -3000}, {5000, 4000}};
    for (const QPoint& far : corners) {
        // A fresh home and window for each corner, so both drags start from the same grid.
        TestHome home;
        home.WriteOptions(Amazon2Options());
        StartedWindow started(home);
        EditorCore& engine = started.Engine();
        PreviewWidget* preview = started.Window->Preview();
        const TablePart before = engine.Table().Rows[16].Part(PartKind::grid);
        const QPoint press((before.Left + before.Right) / 2, (before.Top + before.Bottom) / 2);
        QTest::mousePress(preview, Qt::LeftButton, {}, press);
        // A press in the middle of the grid moves it rather than resizing it.
        QCOMPARE(engine.CurrentDragMode(), DragMode::Move);
        QTest::mouseMove(preview, far);
        QTest::mouseRelease(preview, Qt::LeftButton, {}, far);
        // The grabbed point went no further than the preview's edge: it is still on it.
        const TablePart after = engine.TableForSetup().Rows[16].Part(PartKind::grid);
        // The pressed point shifted by the part's displacement is where the grabbed point ended
        // up.
        const QPoint grabbed = press + QPoint(after.Left - before.Left, after.Top - before.Top);
        // The part must have moved at all, so staying on the preview is not just the part left
        // where it was.
        QVERIFY(after.Left != before.Left);
        QVERIFY2(preview->rect().contains(grabbed),
                 qPrintable(QStringLiteral("%1,%2").arg(grabbed.x()).arg(grabbed.y())));
    }
}

// A start draws no engine text and loads no font for it; the first info box of a drag does.
void EditingTest::infoFontLoadsWithTheFirstInfoBox() {
    TestHome home;
    home.WriteOptions(Amazon2Options());
    StartedWindow started(home);
    // Draw info must be on, or the drag below would draw no info box and load no font.
    QVERIFY(started.Window->OptionOn(OptionItem::DrawInfo));
    // Application fonts are numbered from 0 in the order they are loaded.
    QVERIFY(QFontDatabase::applicationFontFamilies(0).isEmpty());
    const TablePart grid = started.Engine().Table().Rows[16].Part(PartKind::grid);
    const QPoint press((grid.Left + grid.Right) / 2, (grid.Top + grid.Bottom) / 2);
    PreviewWidget* preview = started.Window->Preview();
    // A drag of 5 pixels each way is enough to draw the first info box.
    QTest::mousePress(preview, Qt::LeftButton, {}, press);
    QTest::mouseMove(preview, press + QPoint(5, 5));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, press + QPoint(5, 5));
    // After that first box, font 0 is the monospace family the info box uses.
    QCOMPARE(QFontDatabase::applicationFontFamilies(0), QStringList{"DejaVu Sans Mono"});
}

void EditingTest::infoBoxLinesFitTheirTenPixels() {
    QtTextHook hook;
    // Drawn one box height lower than the box allows, so any overflow shows below it.
    Bitmap32 surface(InfoBoxWidth, 2 * InfoBoxHeight, 0);
    // The text's top is at row 50.
    DrawOutlinedText(hook, surface, 0, 50, "H:8888");
    int lowest = -1;
    // Every row is scanned, so lowest ends as the last row holding any drawn pixel, or -1 when
    // nothing was drawn.
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            if (surface.Pixel(x, y) != 0) lowest = y;
    // Something was drawn, and nothing above the row the text was put at.
    QVERIFY(lowest >= 50);
    // The lowest drawn row stays inside the box's height; the message reports the row found.
    QVERIFY2(lowest < InfoBoxHeight, qPrintable(QString::number(lowest)));
}

// Whatever fonts the machine has, the engine draws in the ones compiled into the program,
// and the licence the program shows covers them.
void EditingTest::engineTextsUseTheCompiledInFonts() {
    // Each engine font is paired with the family it must resolve to.
    for (const auto& [font, family] : {std::pair{InfoTextFont(), "DejaVu Sans Mono"},
                                       std::pair{BorderTextFont(), "DejaVu Sans"}}) {
        QCOMPARE(font.family(), QString::fromLatin1(family));
        // QFontInfo reports the font actually matched, so a fallback to another family shows here
        // even when the requested family is right.
        const QFontInfo used(font);
        QCOMPARE(used.family(), QString::fromLatin1(family));
        QCOMPARE(used.pixelSize(), 9);
    }
    // The licence starts as the MIT licence and also carries the font notices checked below.
    const QString licence = QString::fromUtf8(LicenseText());
    QVERIFY(licence.startsWith(QStringLiteral("MIT License")));
    QVERIFY(licence.contains(QStringLiteral("DejaVu Sans Mono")));
    QVERIFY(licence.contains(QStringLiteral("Bitstream Vera Fonts Copyright")));
    QVERIFY(licence.contains(QStringLiteral("Arev Fonts Copyright")));
}

void EditingTest::aPanelWithoutSlotsOffersNoSlotParts() {
    TestHome home;
    home.WriteOptions(Amazon2Options());
    StartedWindow started(home);
    QComboBox* parts = started.Window->Editing().PartChooser();
    // Torso is picked first, so the panel switch has a selection that cannot stay valid.
    parts->setCurrentIndex(PartIndex(PartKind::torso));
    QComboBox* panels = started.Window->PanelChooser();
    // Monster2 has no slots, so the selected torso falls back to the grid.
    panels->setCurrentIndex(panels->findText(QStringLiteral("Monster2")));
    QCOMPARE(started.Engine().SelectedPart(), PartKind::grid);
    // The combo box's model is a QStandardItemModel, whose items can be switched off one by one.
    auto* model = qobject_cast<QStandardItemModel*>(parts->model());
    // Only the slot parts are switched off; main stays available.
    QVERIFY(!model->item(PartIndex(PartKind::torso))->isEnabled());
    QVERIFY(model->item(PartIndex(PartKind::main))->isEnabled());
    panels->setCurrentIndex(panels->findText(QStringLiteral("Amazon2")));
    // Going back to a panel with slots makes torso available again.
    QVERIFY(model->item(PartIndex(PartKind::torso))->isEnabled());
}

ORNIVALE_TEST_MAIN(EditingTest)
#include "editing_test.moc"
