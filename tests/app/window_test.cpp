// Room to work: the window opens at its classic size with nothing clipped, may be enlarged
// and maximised, and gives the room to the preview (whole-number scales, zoom to fit) and to
// the warnings and table lists.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/preview_area.h"
#include "app/preview_widget.h"
#include "app/table_view.h"
#include "app/theme.h"
#include "app/tool_column.h"
#include "app/toolbox.h"
#include "app/warning_list.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

// Qt Test runs each private slot as one test case, and runs initTestCase once before all of them;
// each case starts its own window from a fresh TestHome.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingIsClippedAtTheDefaultSize();
    void theWindowGrowsAndGivesItsRoomToThePreviewAndTheLists();
    void zoomKeysStepTheScaleAndFitComesBack();
    void aScaledPreviewShowsSquarePixelsAndTakesScreenPoints();
    void aLongDocumentPathKeepsItsFileNameInTheStatusBar();
};

namespace {

// Controls whose text does not fit them, with the widths they have and need.
QStringList Clipped(const QWidget& window) {
    QStringList clipped;
    // A control is recorded only when it is shown, has text and is narrower than its text needs,
    // so hidden controls and controls without text never count.
    auto check = [&clipped](const QWidget* widget, const QString& text, int needed) {
        if (widget->isVisible() && !text.isEmpty() && widget->width() < needed)
            clipped << QStringLiteral("%1 \"%2\": %3 < %4")
                           .arg(widget->objectName(), text)
                           .arg(widget->width())
                           .arg(needed);
    };
    // Labels that wrap are left out of the width check, because they fit long text by growing
    // taller rather than wider.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->wordWrap()) check(label, label->text(), label->sizeHint().width());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(button, button->text(), button->sizeHint().width());
    // The needed width comes from the title's font advance plus 8 pixels, because a group box's
    // size hint measures its contents rather than its title.
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        check(box, box->title(), box->fontMetrics().horizontalAdvance(box->title()) + 8);
    // A control that reaches past its box is cut by it, whatever its own width.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Children of a scroll area's viewport are skipped: their parent is the viewport, whose
        // parentWidget is the scroll area, and they lie beyond it so that they can be scrolled.
        const QWidget* parent = widget->parentWidget();
        if (widget->isVisible() && !widget->isWindow() && parent &&
            !qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) &&
            !parent->rect().contains(widget->geometry()))
            clipped << QStringLiteral("%1 \"%2\" leaves %3: %4,%5 %6x%7 in %8x%9")
                           .arg(widget->metaObject()->className(),
                                widget->property("text").toString(), parent->objectName())
                           .arg(widget->x())
                           .arg(widget->y())
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(parent->width())
                           .arg(parent->height());
    }
    // An empty list means nothing is clipped; each entry gives the class or name, the text and
    // both sizes, so a failure shows which control it was.
    return clipped;
}

} // namespace

// Sizes are those of the program as it runs: with its theme and the column's small face.
void WindowTest::initTestCase() {
    ApplyDarkTheme(*qApp);
}

// The window is measured only after it is exposed, because widgets get their laid-out sizes only
// once they are shown.
void WindowTest::nothingIsClippedAtTheDefaultSize() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    QVERIFY(QTest::qWaitForWindowExposed(started.Window.get()));
    const QStringList clipped = Clipped(*started.Window);
    // On failure every clipped control is printed, one per line.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

namespace {

// Started at 640x480, where a large screen holds the preview at 2x.
QByteArray LowResOptions() {
    return QuietOptions("Resolution=0\r\nGame=1\r\n");
}

// QTRY_COMPARE waits until the new size is applied, then pending events are processed so that
// layouts and scale changes reacting to the resize have run before the caller measures.
void ResizeAndSettle(QWidget& window, QSize size) {
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    QCoreApplication::processEvents();
}

} // namespace

// Traces one grow-and-shrink cycle: at the classic size the preview is at scale 1 and the column
// at its fixed width; at 1920x1150 the preview doubles to 1280x960 (640x480 times 2) and the extra
// width goes to the column; back at the classic size every value returns.
void WindowTest::theWindowGrowsAndGivesItsRoomToThePreviewAndTheLists() {
    TestHome home;
    home.WriteOptions(LowResOptions());
    StartedWindow started(home);
    MainWindow& window = *started.Window;
    const QSize classic = window.size();
    QCOMPARE(classic.width(), 992);
    // The classic size is also the minimum, so the window can grow but never shrink below the size
    // at which nothing is clipped.
    QCOMPARE(window.minimumSize(), classic);
    // A maximum above 4000 in both directions and no fixed-size hint are what let the window be
    // enlarged and maximised.
    QVERIFY(window.maximumWidth() > 4000 && window.maximumHeight() > 4000);
    QVERIFY(!(window.windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(window.Preview()->Scale(), 1);
    QCOMPARE(window.Column()->width(), ToolColumn::Width);
    QTreeWidget* warnings = window.Warnings().Tree();
    // Kept so the test can later show that the list widens by exactly what the column gains.
    const int narrowList = warnings->width();

    ResizeAndSettle(window, {1920, 1150});
    QCOMPARE(window.Preview()->Scale(), 2);
    QCOMPARE(window.Preview()->size(), QSize(1280, 960));
    QVERIFY(window.Column()->width() > ToolColumn::Width + 150);
    // Example: if the column grows 200 pixels past ToolColumn::Width, the warnings tree must be
    // narrowList + 200 wide.
    QCOMPARE(warnings->width(), narrowList + window.Column()->width() - ToolColumn::Width);
    // The warnings box, last in the column, takes the column's height too.
    const Toolbox* box = window.Column()->Box(ToolboxId::Warnings);
    QVERIFY(box->height() > box->OpenHeight());
    // Every warning, opened, reads in full: the list needs no sideways scrolling.
    warnings->expandAll();
    // QTRY_COMPARE waits because the scroll bar's range is updated only after the expanded items
    // are laid out.
    QTRY_COMPARE(warnings->horizontalScrollBar()->maximum(), 0);
    // Checked after the scroll bar so that a list too short to need scrolling cannot pass by
    // accident.
    QVERIFY(warnings->topLevelItemCount() > 20);
    // The grid view on page 1 must fill its page's width; page 0 is restored afterwards so the
    // preview page is current again for the checks that follow.
    window.Pages()->setCurrentIndex(1);
    QCOMPARE(window.GridView()->width(), window.Pages()->currentWidget()->width());
    window.Pages()->setCurrentIndex(0);

    // Shrinking back must undo every change, showing that the layout follows the size in both
    // directions.
    ResizeAndSettle(window, classic);
    QCOMPARE(window.Preview()->Scale(), 1);
    QCOMPARE(window.Column()->width(), ToolColumn::Width);
    QCOMPARE(warnings->width(), narrowList);
}

// Ctrl+0 stays the tenth recent configuration: fit is Ctrl+Shift+0.
void WindowTest::zoomKeysStepTheScaleAndFitComesBack() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    MainWindow& window = *started.Window;
    window.activateWindow();
    // Key clicks reach the window's shortcuts only while it is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PreviewArea* area = window.PreviewPage();
    // Each step gives the keys pressed, the scale expected afterwards and the remembered setting,
    // where setting 0 is zoom to fit, as the ZoomToFit check below shows.
    struct Step {
        QKeyCombination Keys;
        int Scale;
        int Setting;
    };
    // Traced from the fitted scale 1: Ctrl+Plus gives 2, Ctrl+Equal 3, Ctrl+Minus twice gives 1, a
    // third Ctrl+Minus stays at 1, and Ctrl+Shift+0 turns fit back on, which at the default size
    // is scale 1 again.
    const Step steps[] = {
        {Qt::CTRL | Qt::Key_Plus, 2, 2},  {Qt::CTRL | Qt::Key_Equal, 3, 3},
        {Qt::CTRL | Qt::Key_Minus, 2, 2}, {Qt::CTRL | Qt::Key_Minus, 1, 1},
        {Qt::CTRL | Qt::Key_Minus, 1, 1}, {Qt::CTRL | Qt::SHIFT | Qt::Key_0, 1, 0},
    };
    for (const Step& step : steps) {
        QTest::keyClick(&window, step.Keys.key(), step.Keys.keyboardModifiers());
        QCOMPARE(window.Preview()->Scale(), step.Scale);
        QCOMPARE(area->ScaleSetting(), step.Setting);
        QCOMPARE(window.Actions().ZoomToFit->isChecked(), step.Setting == 0);
        // The preview widget is always 800x600 times the scale, for example 2400x1800 at scale 3.
        QCOMPARE(window.Preview()->size(), QSize(800, 600) * step.Scale);
    }
    // Larger than the page, the preview scrolls.
    area->SetScaleSetting(2);
    // At 1600x1200 both scroll bars must have a positive range.
    QVERIFY(area->horizontalScrollBar()->maximum() > 0);
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
}

// At scale 3 each screen pixel must show as a 3x3 block, checked at three points and three offsets
// inside each block; a press inside a block must report the screen point of that block.
void WindowTest::aScaledPreviewShowsSquarePixelsAndTakesScreenPoints() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    PreviewWidget* preview = started.Window->Preview();
    started.Window->PreviewPage()->SetScaleSetting(3);
    const QImage shown = preview->grab().toImage();
    const QImage screen = preview->Image();
    // Only the low 24 bits are compared, so differences in alpha between the grabbed image and the
    // source image do not matter.
    for (const QPoint point : {QPoint(0, 0), QPoint(411, 317), QPoint(799, 599)})
        for (const QPoint inside : {QPoint(0, 0), QPoint(1, 2), QPoint(2, 2)})
            QCOMPARE(shown.pixel(point * 3 + inside) & 0xFFFFFF, screen.pixel(point) & 0xFFFFFF);
    QSignalSpy pressed(preview, &PreviewWidget::MouseDown);
    // The press at (1235, 951) lies inside the block of screen point (411, 317), since 1235 / 3 =
    // 411 and 951 / 3 = 317.
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(3 * 411 + 2, 3 * 317));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(3 * 411 + 2, 3 * 317));
    QCOMPARE(pressed.count(), 1);
    // The signal's first two arguments are the screen x and y.
    QCOMPARE(pressed[0][0].toInt(), 411);
    QCOMPARE(pressed[0][1].toInt(), 317);
}

// The table sits under a deep folder, so the status text must be shortened; it must keep the file
// name, show an ellipsis and end clear of the table kind label.
void WindowTest::aLongDocumentPathKeepsItsFileNameInTheStatusBar() {
    TestHome home;
    const QString folder = QStringLiteral("a very long folder name of a mod/") +
                           QStringLiteral("with another long folder/and a third one/") +
                           QStringLiteral("data/global/excel");
    QVERIFY(QDir(home.Path()).mkpath(folder));
    home.WriteOptions(OptionsWithTable(home, folder + QStringLiteral("/Inventory.txt"),
                                       TemplateBytes("inventorye")));
    StartedWindow started(home);
    QVERIFY(QTest::qWaitForWindowExposed(started.Window.get()));
    QStatusBar* status = started.Window->statusBar();
    const QString shown = status->currentMessage();
    QVERIFY2(shown.contains(QStringLiteral("Inventory.txt")), qPrintable(shown));
    // U+2026 is the horizontal ellipsis, which marks where the path was shortened.
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    const int used = status->fontMetrics().horizontalAdvance(shown);
    const QLabel* kind = started.Window->TableKindLabel();
    // The message must end more than 6 pixels left of where the kind label starts in status bar
    // coordinates, so the two never overlap.
    QVERIFY(used < kind->mapTo(status, QPoint(0, 0)).x() - 6);
    // Wider, the whole path shows.
    ResizeAndSettle(*started.Window, {1900, 700});
    // At 1900 pixels wide, the message equals the window's full, unshortened document hint.
    QCOMPARE(status->currentMessage(), started.Window->DocumentHintText());
}

ORNIVALE_TEST_MAIN(WindowTest)
#include "window_test.moc"
