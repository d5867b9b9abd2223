// Keys the whole window answers: Escape closes only when the press was the window's own,
// Undo and Redo work with a value field focused, the keypad moves a part as the arrows do.

#include "app_test_support.h"

#include "app/editing_panel.h"
#include "app/preview_widget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

int QuitQuestions(const ScriptedDialogs& dialogs) {
    return int(std::count_if(dialogs.Asked.begin(), dialogs.Asked.end(),
                             [](const PromptRequest& r) { return r.Title == "Confirmation..."; }));
}

} // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void escapeOnTheWindowAsksOnce();
    void escapeThatClosedAPopupDoesNotAsk();
    void undoAndRedoWorkFromAFocusedField();
    void keypadMovesThePartAsTheArrowsDo();
};

void KeysTest::escapeOnTheWindowAsksOnce() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    started.Dialogs.Answers = {PromptButton::No, PromptButton::No};
    QTest::keyClick(started.Window.get(), Qt::Key_Escape);
    QCOMPARE(QuitQuestions(started.Dialogs), 1);
    // Pressed on the focused preview, Escape reaches the window all the same.
    started.Window->Preview()->setFocus();
    QTest::keyPress(started.Window->Preview(), Qt::Key_Escape);
    QTest::keyRelease(started.Window->Preview(), Qt::Key_Escape);
    QCOMPARE(QuitQuestions(started.Dialogs), 2);
    QVERIFY(started.Window->isVisible());
    // A release whose press went elsewhere (the question box) asks nothing more.
    QTest::keyRelease(started.Window.get(), Qt::Key_Escape);
    QCOMPARE(QuitQuestions(started.Dialogs), 2);
    QVERIFY(started.Window->isVisible());
}

void KeysTest::escapeThatClosedAPopupDoesNotAsk() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    QMenu* file = started.Window->menuBar()->findChildren<QMenu*>().first();
    QComboBox* panels = started.Window->PanelChooser();
    struct Case {
        const char* Name;
        std::function<QWidget*()> Open;
    };
    const Case cases[] = {
        {"menu",
         [&]() -> QWidget* {
             file->popup(started.Window->mapToGlobal(QPoint(10, 10)));
             return file;
         }},
        {"list",
         [&]() -> QWidget* {
             panels->showPopup();
             return panels->view();
         }},
    };
    for (const Case& c : cases) {
        QWidget* popup = c.Open();
        QTRY_VERIFY2(popup->isVisible(), c.Name);
        QTest::keyPress(popup, Qt::Key_Escape);
        QTRY_VERIFY2(!popup->isVisible(), c.Name);
        QTest::keyRelease(started.Window.get(), Qt::Key_Escape);
        QVERIFY2(started.Dialogs.Asked.empty(), c.Name);
        QVERIFY2(started.Window->isVisible(), c.Name);
    }
}

void KeysTest::undoAndRedoWorkFromAFocusedField() {
    TestHome home;
    home.WriteOptions(Amazon2Options());
    StartedWindow started(home);
    started.Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(started.Window.get()));
    EditorCore& engine = started.Engine();
    const int left = engine.TableForSetup().Rows[16].Part(PartKind::grid).Left;
    QLineEdit* field = started.Window->Editing().Field(EditField::Left);
    field->setFocus();
    field->setText(QString::number(left + 7));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::grid).Left, left + 7);
    QVERIFY(field->hasFocus());

    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::grid).Left, left);
    QCOMPARE(field->text(), QString::number(left));
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::grid).Left, left + 7);
    QCOMPARE(field->text(), QString::number(left + 7));
}

void KeysTest::keypadMovesThePartAsTheArrowsDo() {
    TestHome home;
    home.WriteOptions(Amazon2Options());
    StartedWindow started(home);
    EditorCore& engine = started.Engine();
    PreviewWidget* preview = started.Window->Preview();
    preview->setFocus();
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Dx, Dy;
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, -1, 0}, {Qt::Key_4, Qt::KeypadModifier, -1, 0},
        {Qt::Key_Right, Qt::NoModifier, 1, 0}, {Qt::Key_6, Qt::KeypadModifier, 1, 0},
        {Qt::Key_Up, Qt::NoModifier, 0, -1},   {Qt::Key_8, Qt::KeypadModifier, 0, -1},
        {Qt::Key_Down, Qt::NoModifier, 0, 1},  {Qt::Key_2, Qt::KeypadModifier, 0, 1},
        {Qt::Key_4, Qt::NoModifier, 0, 0}, // the digit row moves nothing
    };
    for (const Case& c : cases) {
        const TablePart before = engine.TableForSetup().Rows[16].Part(PartKind::grid);
        QTest::keyClick(preview, c.Key, c.Modifiers);
        const TablePart after = engine.TableForSetup().Rows[16].Part(PartKind::grid);
        QCOMPARE(after.Left - before.Left, c.Dx);
        QCOMPARE(after.Right - before.Right, c.Dx);
        QCOMPARE(after.Top - before.Top, c.Dy);
        QCOMPARE(after.Bottom - before.Bottom, c.Dy);
    }
}

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
