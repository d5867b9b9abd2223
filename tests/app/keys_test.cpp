// Keys the whole window answers: Escape closes only when the press was the window's own,
// Undo and Redo work with a value field focused, the keypad moves a part as the arrows do;
// every menu and item has its mnemonic, the desktop's keys quit and save as, Escape closes
// every window the menus open, and questions say what their buttons do.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/border_editor.h"
#include "app/editing_panel.h"
#include "app/preview_widget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

namespace {

// Counts only the recorded prompts titled "Confirmation...", the quit question; a prompt with any
// other title, such as the reload question, leaves the count unchanged.
int QuitQuestions(const ScriptedDialogs& dialogs) {
    return int(std::count_if(dialogs.Asked.begin(), dialogs.Asked.end(),
                             [](const PromptRequest& r) { return r.Title == "Confirmation..."; }));
}

} // namespace

// Each private slot is one test case, and each builds its own TestHome and StartedWindow, so no
// window, options or scripted answers carry from one case to the next.
class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void escapeOnTheWindowAsksOnce();
    void escapeThatClosedAPopupDoesNotAsk();
    void undoAndRedoWorkFromAFocusedField();
    void keypadMovesThePartAsTheArrowsDo();
    void everyMenuAndItemHasAMnemonicOfItsOwn();
    void altAndTheMnemonicOpenTheMenu();
    void quitAndSaveAsAnswerTheDesktopsKeys();
    void escapeClosesEveryWindowTheMenusOpen();
    void questionsSayWhatTheirButtonsDo();
};

namespace {

// What is wrong with the mnemonics of a row of items: each needs one, and none may repeat.
QStringList MnemonicProblems(const QList<QAction*>& items, const QString& where) {
    // Problems come back as text, one per line, each prefixed with where the item sits.
    QStringList problems;
    // Holds the lowercased mnemonics of this row only; a submenu gets a fresh set in the recursive
    // call, so an item may share a letter with the menu that holds it.
    QSet<QChar> taken;
    for (const QAction* item : items) {
        // Separators and widget actions are skipped: they neither need a mnemonic nor take one
        // from the row.
        if (item->isSeparator() || qobject_cast<const QWidgetAction*>(item)) continue;
        const QString text = item->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        // The mnemonic is the character after the first '&', lowercased so that "&Save" and
        // "&save" collide; no '&', or a trailing one, gives a null QChar. For example, "Save
        // &As..." gives 'a'.
        const QChar key = at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
        // The else means an item with no mnemonic is reported once, as missing, and never also as
        // repeated.
        if (key.isNull() || key.isSpace())
            problems << where + QStringLiteral(": no mnemonic in ") + text;
        else if (taken.contains(key))
            problems << where + QStringLiteral(": mnemonic repeated in ") + text;
        taken.insert(key);
        // A submenu's items form their own row, labelled with the text of the item that opens it.
        if (item->menu()) problems << MnemonicProblems(item->menu()->actions(), text);
    }
    return problems;
}

// The menus of a bar and of the bar in its corner, if any.
QList<QAction*> BarMenus(const QMenuBar* bar) {
    // The corner bar's menus join the same list, so a letter used on both bars counts as repeated.
    QList<QAction*> menus = bar->actions();
    if (const auto* corner = qobject_cast<const QMenuBar*>(bar->cornerWidget()))
        menus << corner->actions();
    return menus;
}

// Key clicks aimed at shortcuts and menu mnemonics go to the window, so the tests that send them
// make it active first and wait for the window system to agree.
void Activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

void KeysTest::escapeOnTheWindowAsksOnce() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    // Both answers are No, so the window stays open and the second Escape can ask again.
    started.Dialogs.Answers = {PromptButton::No, PromptButton::No};
    // keyClick sends both press and release to the window, so exactly one question follows.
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
    // Any menu of the bar will do, since the case only needs a popup that Escape closes.
    QMenu* file = started.Window->menuBar()->findChildren<QMenu*>().first();
    QComboBox* panels = started.Window->PanelChooser();
    // Open shows a popup and returns the widget that should take Escape; for the combo box that is
    // its list view.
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
        // The press goes to the popup and the release to the window, so the window sees a release
        // whose press it never got.
        QTest::keyPress(popup, Qt::Key_Escape);
        QTRY_VERIFY2(!popup->isVisible(), c.Name);
        QTest::keyRelease(started.Window.get(), Qt::Key_Escape);
        // Asked being empty means no prompt of any kind was shown, not only no quit question.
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
    // Row 16's grid part is the one whose Left value the Left field is checked against below.
    const int left = engine.TableForSetup().Rows[16].Part(PartKind::grid).Left;
    QLineEdit* field = started.Window->Editing().Field(EditField::Left);
    field->setFocus();
    field->setText(QString::number(left + 7));
    // Return commits the typed text; the checks after it show the edit reached the engine and that
    // focus stayed in the field, so the undo keys below arrive while the field is focused.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(engine.Table().Rows[16].Part(PartKind::grid).Left, left + 7);
    QVERIFY(field->hasFocus());

    // Ctrl+Z must undo the table step, not the field's own text: with left at 100, Return sets
    // 107, Ctrl+Z brings back 100 in the table and in the field, and Ctrl+Y restores 107.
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
    // Each arrow key is paired with its keypad digit (4, 6, 8, 2) carrying KeypadModifier; the
    // last case sends Key_4 without that modifier.
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, -1, 0}, {Qt::Key_4, Qt::KeypadModifier, -1, 0},
        {Qt::Key_Right, Qt::NoModifier, 1, 0}, {Qt::Key_6, Qt::KeypadModifier, 1, 0},
        {Qt::Key_Up, Qt::NoModifier, 0, -1},   {Qt::Key_8, Qt::KeypadModifier, 0, -1},
        {Qt::Key_Down, Qt::NoModifier, 0, 1},  {Qt::Key_2, Qt::KeypadModifier, 0, 1},
        {Qt::Key_4, Qt::NoModifier, 0, 0}, // the digit row moves nothing
    };
    for (const Case& c : cases) {
        // Before and after are read afresh for each case, so moves build up across cases while
        // each case checks only its own step.
        const TablePart before = engine.TableForSetup().Rows[16].Part(PartKind::grid);
        QTest::keyClick(preview, c.Key, c.Modifiers);
        const TablePart after = engine.TableForSetup().Rows[16].Part(PartKind::grid);
        // All four edges shift by the same amount, so the part moves without changing size.
        QCOMPARE(after.Left - before.Left, c.Dx);
        QCOMPARE(after.Right - before.Right, c.Dx);
        QCOMPARE(after.Top - before.Top, c.Dy);
        QCOMPARE(after.Bottom - before.Bottom, c.Dy);
    }
}

void KeysTest::everyMenuAndItemHasAMnemonicOfItsOwn() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    // The two windows are checked as separate rows, so a letter may be used once in each.
    QStringList problems = MnemonicProblems(BarMenus(started.Window->menuBar()), "main window");
    const auto* borderBar = started.Window->BorderEditorWindow()->findChild<QMenuBar*>();
    QVERIFY(borderBar);
    problems << MnemonicProblems(borderBar->actions(), "border editor");
    // The joined problems become the failure message, so one run lists every problem.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Alt+F opens File; its item's letter then runs the item.
void KeysTest::altAndTheMnemonicOpenTheMenu() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    Activate(started.Window.get());
    // The spy is attached before any key is sent, so the count of 1 below comes from the mnemonic
    // alone.
    QSignalSpy saveAs(started.Window->Actions().SaveAs, &QAction::triggered);
    QTest::keyClick(started.Window.get(), Qt::Key_F, Qt::AltModifier);
    QMenu* file = started.Window->FileMenu();
    QTRY_VERIFY(file->isVisible());
    // A is Save As's letter in the File menu: one trigger and a closed menu show the letter ran
    // the item.
    QTest::keyClick(file, Qt::Key_A);
    QCOMPARE(saveAs.count(), 1);
    QVERIFY(!file->isVisible());
}

// Ctrl+A stays the fields' "select all": Save As moved to Ctrl+Shift+S.
void KeysTest::quitAndSaveAsAnswerTheDesktopsKeys() {
    TestHome home;
    home.WriteOptions(Amazon2Options());
    StartedWindow started(home);
    Activate(started.Window.get());
    const MenuActions& actions = started.Window->Actions();
    QLineEdit* field = started.Window->Editing().Field(EditField::Left);
    struct Case {
        const char* Name;
        QKeyCombination Keys;
        QAction* Expected;
        bool FromField;
    };
    const Case cases[] = {
        {"Ctrl+Q", Qt::CTRL | Qt::Key_Q, actions.Quit, false},
        {"Ctrl+Shift+S", Qt::CTRL | Qt::SHIFT | Qt::Key_S, actions.SaveAs, false},
        {"Ctrl+Shift+S in a field", Qt::CTRL | Qt::SHIFT | Qt::Key_S, actions.SaveAs, true},
        {"Ctrl+A in a field", Qt::CTRL | Qt::Key_A, nullptr, true},
    };
    for (const Case& c : cases) {
        // The cast gives both branches of the conditional the same pointer type.
        QWidget* target = c.FromField ? static_cast<QWidget*>(field) : started.Window.get();
        target->setFocus();
        // Clearing the selection before each case means the Ctrl+A check below can pass only if
        // that key press selected the text.
        field->deselect();
        // New spies for each case, so counts from earlier cases don't carry over.
        QSignalSpy quit(actions.Quit, &QAction::triggered);
        QSignalSpy saveAs(actions.SaveAs, &QAction::triggered);
        QTest::keyClick(target, c.Keys.key(), c.Keys.keyboardModifiers());
        QCOMPARE(quit.count(), c.Expected == actions.Quit ? 1 : 0);
        QCOMPARE(saveAs.count(), c.Expected == actions.SaveAs ? 1 : 0);
        // A null Expected means neither action may fire, and the field must then have all its text
        // selected.
        if (!c.Expected) QCOMPARE(field->selectedText(), field->text());
        QVERIFY2(started.Window->isVisible(), c.Name);
    }
}

// Each window the menus open closes with Escape as Cancel, pressed wherever the focus is.
void KeysTest::escapeClosesEveryWindowTheMenusOpen() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    Activate(started.Window.get());
    const MenuActions& actions = started.Window->Actions();
    // Each of these actions opens a modal window, checked one after another.
    for (QAction* action : {actions.CopyInventories, actions.FixGrid, actions.QuickConfiguration,
                            actions.Border, actions.About, actions.License}) {
        QPointer<QWidget> shown;
        bool closed = false;
        // The zero-delay timer runs inside the modal loop that trigger() starts, so it finds the
        // open window; Escape is sent there and trigger() can return. If no modal window appears,
        // shown stays null and the check below fails.
        QTimer::singleShot(0, [&] {
            shown = QApplication::activeModalWidget();
            if (!shown) return;
            // Escape goes to the focused child when there is one, which covers the window's focus
            // wherever it sits.
            QWidget* focus = shown->focusWidget() ? shown->focusWidget() : shown.data();
            QTest::keyPress(focus, Qt::Key_Escape);
            closed = !shown->isVisible();
            // A window Escape left open would keep the test waiting.
            if (!closed) shown->close();
        });
        action->trigger();
        QVERIFY2(shown, qPrintable(action->text()));
        QVERIFY2(closed, qPrintable(action->text()));
        // Rejected is the result Cancel would give, so Escape acted as Cancel.
        if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
    QVERIFY(started.Dialogs.Asked.empty());
}

// The real box: the words of the request on its buttons, Enter on the default button,
// Escape on No or Cancel.
void KeysTest::questionsSayWhatTheirButtonsDo() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    // The scripted dialogs record the reload request, and that recorded request is shown again
    // below through a real DialogService.
    started.Window->Actions().Reload->trigger();
    QVERIFY(started.Dialogs.WasAsked("Reload..."));
    const PromptRequest reload = started.Dialogs.Asked.back();
    QCOMPARE(reload.YesText, std::string("Reload table"));
    QCOMPARE(reload.NoText, std::string("Keep table"));
    // A copy that offers only Yes and No, with No as the default.
    PromptRequest later = reload;
    later.Buttons = PromptButtons::YesNo;
    later.Default = PromptButton::No;
    struct Case {
        const PromptRequest& Request;
        Qt::Key Key;
        PromptButton Expected;
    };
    // For the recorded request both Return and Escape expect Cancel; for the Yes/No copy both
    // expect No.
    const Case cases[] = {{reload, Qt::Key_Return, PromptButton::Cancel},
                          {reload, Qt::Key_Escape, PromptButton::Cancel},
                          {later, Qt::Key_Return, PromptButton::No},
                          {later, Qt::Key_Escape, PromptButton::No}};
    DialogService real;
    real.SetParent(started.Window.get());
    for (const Case& c : cases) {
        QStringList words;
        // The timer runs inside Show's modal loop: it reads the two button texts, then sends the
        // key to the box.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            words << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
            QTest::keyClick(box, c.Key);
        });
        QCOMPARE(real.Show(c.Request), c.Expected);
        // The leading '&' shows that each button carries its request's words with a mnemonic on
        // the first letter.
        QCOMPARE(words, (QStringList{"&Reload table", "&Keep table"}));
    }
}

// KeysTest declares Q_OBJECT in this .cpp file, so the moc output included after this line is
// needed to build it.
ORNIVALE_TEST_MAIN(KeysTest)
#include "keys_test.moc"
