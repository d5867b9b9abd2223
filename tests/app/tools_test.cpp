// The tool dialogs driven as a user drives them: "Copy inventories..." and "Fix grid...",
// their lists, enabling rules, fields, questions and undo steps.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/clamped_field.h"
#include "app/copy_inventories_dialog.h"
#include "app/document_controller.h"
#include "app/editing_panel.h"
#include "app/fix_grid_dialog.h"
#include "app/quick_configuration.h"
#include "app/radio_group.h"
#include "app/text_convert.h"
#include "app/tool_column.h"
#include "app/toolbox.h"
#include "app/warning_list.h"

#include "../engine/table_text.h"

#include "engine/editing/layout_check.h"
#include "engine/tools/tools_fix_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

// The 640x480 rows come first and each has its 800x600 counterpart 16 rows later, as Amazon2 =
// Amazon + 16 shows.
constexpr int Amazon = 0, Monster = 5, Druid = 14, Amazon2 = 16;
// These are the seven character class rows at 640x480; adding 16 gives the matching 800x600 rows.
constexpr std::array<int, 7> LowClassRows = {0, 1, 2, 3, 4, 14, 15};

// A row's parts as a copy with the offsets makes them: absent (-1) edges stay absent.
std::array<TablePart, PartCount> Shifted(const TableRow& row, int dx, int dy) {
    // The parts are copied by value, so the source row stays as it is. For example, Left 339 with
    // dx 80 becomes 419, while a Left of -1 stays -1; Width and Height are never shifted.
    std::array<TablePart, PartCount> parts = row.Parts;
    for (TablePart& p : parts) {
        for (int32_t* edge : {&p.Left, &p.Right})
            if (*edge != -1) *edge += dx;
        for (int32_t* edge : {&p.Top, &p.Bottom})
            if (*edge != -1) *edge += dy;
    }
    return parts;
}

// A real mouse click runs the button's signals as a user's click would. A disabled button ignores
// the click, and sourceDecidesTheTargets relies on that.
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Select-all plus Backspace empties the field. Return then commits the text, so the field's clamp
// or fallback rule runs before the test reads it back.
void TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

QStringList Items(const RadioGroup* group) {
    QStringList items;
    for (int i = 0; i < group->Count(); ++i)
        items << group->Item(i);
    return items;
}

// The targets are read in button order: 0 copies to the same panel in the other resolution, 1 to
// all character inventories in this resolution, and 2 to all of them in all resolutions, as the
// prompt texts below show.
std::array<bool, 3> TargetsEnabled(const CopyInventoriesDialog* dialog) {
    return {dialog->TargetGroup()->ItemEnabled(0), dialog->TargetGroup()->ItemEnabled(1),
            dialog->TargetGroup()->ItemEnabled(2)};
}

QByteArray ClassicOptions(const TestHome& home) {
    return OptionsWithTable(home, QStringLiteral("Classic.txt"), TemplateBytes("inventoryc"));
}

// A program folder whose Options.ini is written before a window starts on it.
struct PreparedHome {
    // PreparedHome is listed before StartedWindow among ToolsWindow's bases. Bases are built in
    // that order, so Options.ini is written before the window starts on the folder.
    TestHome Home;
    explicit PreparedHome(const std::function<QByteArray(const TestHome&)>& options) {
        Home.WriteOptions(options(Home));
    }
};

// A started main window on its own program folder.
struct ToolsWindow : PreparedHome, StartedWindow {
    // Fixed options are wrapped in a lambda that ignores the folder; the default is
    // QuietOptions().
    explicit ToolsWindow(const QByteArray& options = QuietOptions())
        : ToolsWindow([options](const TestHome&) { return options; }) {}
    // StartedWindow(Home) binds to PreparedHome's member, which has already been built and
    // written.
    explicit ToolsWindow(const std::function<QByteArray(const TestHome&)>& options)
        : PreparedHome(options), StartedWindow(Home) {}
};

} // namespace

class ToolsTest : public QObject {
    Q_OBJECT
private slots:
    void copyToTheOtherResolutionWithOffsetsAndUndo();
    void copyFromDruidToAllResolutions();
    void sourceDecidesTheTargets();
    void classicTableOffersOnlyItsClasses();
    void offsetFieldsClampAndFallBack();
    void answeringNoChangesNothing();
    void coverListOfTheGamesTableAndFixingIt();
    void coverFixWithNothingCheckedRecordsNothing();
    void sameSizeForAllClasses();
    void sizeForCheckedClassesOnly();
    void hintsShowInTheDialogsStatusBar();
    void escapeClosesAsCancelFromAFocusedField();
    void toolsMenuHoldsTheToolsWithTheirKeys();
    void copyFromF2RefreshesTheFieldsOnClose();
    void fixFromF3RefreshesTheWarningsOnClose();
    void resurrectedTableShowsOnlyItsPanels();
    void longestSourceListShowsEveryItem();
    void gridSizeFieldsStartFromTheShownClass();
    void aTargetTheTableLacksSaysWhy();
};

void ToolsTest::copyToTheOtherResolutionWithOffsetsAndUndo() {
    // Resolution=0 opens the window, and so the dialog, on 640x480 with Amazon selected.
    ToolsWindow started(QuietOptions("Resolution=0\r\nGame=1\r\n"));
    QVERIFY(started.Started);
    EditorCore& engine = started.Engine();
    // A distinct Amazon, so the copy shows; an absent slot edge must stay absent.
    engine.TableForSetup().Rows[Amazon].Part(PartKind::grid).Left += 7;
    engine.TableForSetup().Rows[Amazon].Part(PartKind::neck).Left = -1;
    // The snapshot is taken after the edits, so every later comparison includes the changed grid
    // Left and the absent neck edge.
    const InventoryTable before = engine.Table();
    CopyInventoriesDialog* dialog = started.Window->CopyInventoriesTool();
    dialog->show();
    QCOMPARE(dialog->ResolutionGroup()->Checked(), 0);
    QCOMPARE(dialog->SourceGroup()->Item(dialog->SourceGroup()->Checked()),
             QStringLiteral("Amazon"));
    // Choosing the other-resolution target fills in the default offsets 80 and 60.
    Click(dialog->TargetGroup()->Button(0));
    QCOMPARE(dialog->OffsetX()->text(), QStringLiteral("80"));
    QCOMPARE(dialog->OffsetY()->text(), QStringLiteral("60"));
    // Answers scripts the next prompt's reply; Asked records every question put to the user.
    started.Dialogs.Answers = {PromptButton::Yes};
    Click(dialog->ApplyButton());

    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
    const PromptRequest& asked = started.Dialogs.Asked[0];
    QCOMPARE(asked.Title, std::string("Confirmation..."));
    // "1 row" is Amazon2 alone, the same panel in the other resolution.
    QCOMPARE(asked.Text, std::string("Copy Amazon's layout onto 1 row at 800x600?\r\n\r\n"
                                     "Copy all data from Amazon to same panel in another "
                                     "resolution and make offset by 80,60\r\n\r\nAre you sure?"));
    QCOMPARE(asked.Default, PromptButton::No);
    // Amazon2 gets Amazon's parts shifted by 80,60, and the source row itself is unchanged.
    QVERIFY(engine.TableForSetup().Rows[Amazon2].Parts == Shifted(before.Rows[Amazon], 80, 60));
    QCOMPARE(engine.Table().Rows[Amazon2].Part(PartKind::neck).Left, -1);
    QVERIFY(engine.TableForSetup().Rows[Amazon].Parts == before.Rows[Amazon].Parts);
    // The whole copy is a single undo step.
    QCOMPARE(engine.UndoHistory().Count(), uint16_t(1));
    // The dialog stays open for the next copy.
    QVERIFY(dialog->isVisible());
    dialog->close();

    // The first undo restores Amazon2; the second fails because the history held just that one
    // step.
    QVERIFY(engine.Undo());
    QVERIFY(engine.TableForSetup().Rows[Amazon2].Parts == before.Rows[Amazon2].Parts);
    QVERIFY(!engine.Undo());
}

void ToolsTest::copyFromDruidToAllResolutions() {
    ToolsWindow started(QuietOptions("Resolution=1\r\nGame=1\r\n"));
    QVERIFY(started.Started);
    EditorCore& engine = started.Engine();
    // Druid is made distinct so that its copies can be recognised.
    engine.TableForSetup().Rows[Druid].Part(PartKind::main).Width = 12;
    engine.TableForSetup().Rows[Druid].Part(PartKind::head).Top -= 5;
    const InventoryTable before = engine.Table();
    CopyInventoriesDialog* dialog = started.Window->CopyInventoriesTool();
    dialog->show();
    // The window shows 800x600: so does the dialog, with the 800x600 names.
    QCOMPARE(dialog->ResolutionGroup()->Checked(), 1);
    QCOMPARE(dialog->SourceGroup()->Item(0), QStringLiteral("Amazon2"));
    // Switching to 640x480 relists the sources with the 640x480 names, in row order, so
    // Button(Druid) is row 14.
    Click(dialog->ResolutionGroup()->Button(0));
    QCOMPARE(Items(dialog->SourceGroup()),
             QStringList({"Amazon", "Sorceress", "Necromancer", "Paladin", "Barbarian", "Monster",
                          "Trade Page 1", "Trade Page 2", "Bank Page 1", "Transmogrify Box Page 1",
                          "Guild Vault Page 1", "Trophy Case Page 1", "Big Bank Page 1", "Hireling",
                          "Druid", "Assassin"}));
    Click(dialog->SourceGroup()->Button(Druid));
    Click(dialog->TargetGroup()->Button(2));
    // The typed offsets replace the defaults 80 and 60.
    TypeInto(dialog->OffsetX(), QStringLiteral("70"));
    TypeInto(dialog->OffsetY(), QStringLiteral("65"));
    started.Dialogs.Answers = {PromptButton::Yes};
    Click(dialog->ApplyButton());
    dialog->close();

    // 7 classes in 2 resolutions give 14 rows, less Druid itself, which makes 13: 6 at 640x480 and
    // 7 at 800x600.
    QCOMPARE(started.Dialogs.Asked.back().Text,
             std::string("Copy Druid's layout onto 13 rows (6 at 640x480, 7 at 800x600)?\r\n\r\n"
                         "Copy all data from Druid to all character inventories in all "
                         "resolutions and make offset by 70,65\r\n\r\nAre you sure?"));
    const auto low = before.Rows[Druid].Parts;
    const auto high = Shifted(before.Rows[Druid], 70, 65);
    // The 640x480 rows get Druid's parts unshifted and the 800x600 rows get them shifted by 70,65.
    // Row 14 is Druid itself and already matches.
    for (int row : LowClassRows) {
        QVERIFY2(engine.TableForSetup().Rows[row].Parts == low, qPrintable(QString::number(row)));
        QVERIFY2(engine.TableForSetup().Rows[row + 16].Parts == high,
                 qPrintable(QString::number(row)));
    }
    // The other panels keep their layout.
    for (int row : {5, 12, 13, 21, 29})
        QVERIFY(engine.TableForSetup().Rows[row] == before.Rows[row]);
    // All 13 rows are written in one undo step.
    QCOMPARE(engine.UndoHistory().Count(), uint16_t(1));
}

void ToolsTest::sourceDecidesTheTargets() {
    ToolsWindow started(QuietOptions("Resolution=0\r\nGame=1\r\n"));
    QVERIFY(started.Started);
    CopyInventoriesDialog* dialog = started.Window->CopyInventoriesTool();
    dialog->show();
    // "All resolutions" is checked first, so the next source change has to move the checked
    // target.
    Click(dialog->TargetGroup()->Button(2));
    QCOMPARE(dialog->TargetGroup()->Checked(), 2);

    // Monster allows only target 0. The checked target falls back to 0, and the offsets stay
    // enabled for that cross-resolution copy.
    Click(dialog->SourceGroup()->Button(Monster));
    QCOMPARE(TargetsEnabled(dialog), (std::array<bool, 3>{true, false, false}));
    QCOMPARE(dialog->TargetGroup()->Checked(), 0);
    QVERIFY(dialog->OffsetsBox()->isEnabled());
    // A disabled target cannot be chosen.
    Click(dialog->TargetGroup()->Button(1));
    QCOMPARE(dialog->TargetGroup()->Checked(), 0);

    Click(dialog->SourceGroup()->Button(Amazon));
    QCOMPARE(TargetsEnabled(dialog), (std::array<bool, 3>{true, true, true}));
    // Copying within one resolution takes no offsets, so the box and both fields are disabled, and
    // the prompt below has no offset clause.
    Click(dialog->TargetGroup()->Button(1));
    QVERIFY(!dialog->OffsetsBox()->isEnabled());
    QVERIFY(!dialog->OffsetX()->isEnabled());
    QVERIFY(!dialog->OffsetY()->isEnabled());
    started.Dialogs.Answers = {PromptButton::Yes};
    Click(dialog->ApplyButton());
    // The 6 rows are the other six classes at 640x480.
    QCOMPARE(started.Dialogs.Asked.back().Text,
             std::string("Copy Amazon's layout onto 6 rows at 640x480?\r\n\r\n"
                         "Copy all data from Amazon to all character inventories in this "
                         "resolution\r\n\r\nAre you sure?"));
}

void ToolsTest::classicTableOffersOnlyItsClasses() {
    ToolsWindow started(ClassicOptions);
    QVERIFY(started.Started);
    EditorCore& engine = started.Engine();
    QVERIFY(IsClassic(engine.Table()));
    // Row 2 is changed so that its copies can be told apart.
    engine.TableForSetup().Rows[2].Part(PartKind::grid).Top += 3;
    const InventoryTable before = engine.Table();
    // Row 9 lies past the classic classes.
    engine.SelectRow(9);
    CopyInventoriesDialog* dialog = started.Window->CopyInventoriesTool();
    dialog->show();
    // A classic table has no 800x600 half, so that resolution is disabled.
    QVERIFY(!dialog->ResolutionGroup()->ItemEnabled(1));
    QCOMPARE(dialog->SourceGroup()->height(), 225);
    QCOMPARE(dialog->SourceGroup()->Count(), 12);
    QCOMPARE(dialog->SourceGroup()->Item(11), QStringLiteral("Trophy Case Page 1"));
    // Only the first five rows, the classic classes, can be sources.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(dialog->SourceGroup()->ItemEnabled(i), i < 5);
    // A selected row past the classes selects the last class.
    QCOMPARE(dialog->SourceGroup()->Checked(), 4);
    Click(dialog->SourceGroup()->Button(2));
    // For a classic source only "all classes in this resolution" is offered; it becomes checked,
    // and the offsets are off.
    QCOMPARE(TargetsEnabled(dialog), (std::array<bool, 3>{false, true, false}));
    QCOMPARE(dialog->TargetGroup()->Checked(), 1);
    QVERIFY(!dialog->OffsetsBox()->isEnabled());
    started.Dialogs.Answers = {PromptButton::Yes};
    Click(dialog->ApplyButton());
    // Rows 0 to 4, row 2 included, now hold row 2's parts; row 5 is untouched.
    for (int row = 0; row < 5; ++row)
        QVERIFY(engine.TableForSetup().Rows[row].Parts == before.Rows[2].Parts);
    QVERIFY(engine.TableForSetup().Rows[5] == before.Rows[5]);
    dialog->close();

    // Opened while the window shows 800x600, it still lists and copies the table's rows.
    engine.SelectRow(Amazon2);
    dialog->show();
    QCOMPARE(dialog->ResolutionGroup()->Checked(), 0);
    QCOMPARE(dialog->SourceGroup()->Item(0), QStringLiteral("Amazon"));
    dialog->close();
}

void ToolsTest::offsetFieldsClampAndFallBack() {
    ToolsWindow started;
    QVERIFY(started.Started);
    CopyInventoriesDialog* dialog = started.Window->CopyInventoriesTool();
    dialog->show();
    // Each text is typed into both fields. Above 255 clamps to 255 and below 0 to 0. Text that is
    // not a number, or is empty, falls back to 80 for X and 60 for Y. "$10" is read as
    // hexadecimal, 0x10 = 16.
    const struct {
        const char* Typed;
        const char* ShownX;
        const char* ShownY;
    } cases[] = {{"300", "255", "255"}, {"-4", "0", "0"}, {"abc", "80", "60"},
                 {"$10", "16", "16"},   {"", "80", "60"}, {"12", "12", "12"}};
    for (const auto& c : cases) {
        TypeInto(dialog->OffsetX(), QString::fromLatin1(c.Typed));
        TypeInto(dialog->OffsetY(), QString::fromLatin1(c.Typed));
        QCOMPARE(dialog->OffsetX()->text(), QString::fromLatin1(c.ShownX));
        QCOMPARE(dialog->OffsetY()->text(), QString::fromLatin1(c.ShownY));
    }
    // Leaving the field settles it too.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    dialog->OffsetX()->setFocus();
    dialog->OffsetX()->setText(QStringLiteral("999"));
    // Moving focus away without Return settles the field: 999 becomes 255.
    dialog->ApplyButton()->setFocus();
    QCOMPARE(dialog->OffsetX()->text(), QStringLiteral("255"));
    dialog->close();
}

void ToolsTest::answeringNoChangesNothing() {
    ToolsWindow started;
    QVERIFY(started.Started);
    EditorCore& engine = started.Engine();
    CopyInventoriesDialog* copy = started.Window->CopyInventoriesTool();
    FixGridDialog* fix = started.Window->FixGridTool();
    // Amazon is altered so that a copy from it would change rows.
    engine.TableForSetup().Rows[Amazon].Part(PartKind::grid).Left += 7;
    // Showing each dialog once sets up its state: the copy dialog picks its source, and the fix
    // dialog checks every cover row and turns on same size. Each button below would then change
    // the table if the answer were Yes.
    copy->show();
    copy->hide();
    fix->show();
    Click(fix->CoverSelectButton());
    Click(fix->SameSize());
    fix->hide();
    const InventoryTable before = engine.Table();
    const struct {
        QWidget* Dialog;
        QPushButton* Button;
    } presses[] = {
        {copy, copy->ApplyButton()}, {fix, fix->CoverFixButton()}, {fix, fix->SizeFixButton()}};
    // After each No, both the table and the undo history must be unchanged.
    for (const auto& press : presses) {
        press.Dialog->show();
        started.Dialogs.Answers = {PromptButton::No};
        Click(press.Button);
        press.Dialog->hide();
        QVERIFY(engine.TableForSetup().Rows == before.Rows);
        QCOMPARE(engine.UndoHistory().Count(), uint16_t(0));
    }
    // There is one question per press: the cover fix asks a bare "Are you sure?", and the size fix
    // uses the "Confirmation..." title.
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(3));
    QCOMPARE(started.Dialogs.Asked[1].Text, std::string("Are you sure?"));
    QCOMPARE(started.Dialogs.Asked[2].Title, std::string("Confirmation..."));
}

void ToolsTest::coverListOfTheGamesTableAndFixingIt() {
    ToolsWindow started;
    QVERIFY(started.Started);
    EditorCore& engine = started.Engine();
    FixGridDialog* dialog = started.Window->FixGridTool();
    dialog->show();
    QStringList expected;
    // Every row except the hirelings, in row order, makes 30 of the 32 rows.
    for (int row = 0; row < RowCount; ++row)
        if (!IsHirelingRow(row)) expected << ToQ(std::string(RowName(row)));
    QCOMPARE(expected.size(), 30);
    QCOMPARE(Items(dialog->CoverList()), expected);
    for (int i = 0; i < dialog->CoverList()->count(); ++i)
        QCOMPARE(dialog->CoverList()->item(i)->checkState(), Qt::Unchecked);

    // Every cover row is checked, and then fixed.
    Click(dialog->CoverSelectButton());
    started.Dialogs.Answers = {PromptButton::Yes};
    Click(dialog->CoverFixButton());
    const TablePart& amazonGrid = engine.Table().Rows[Amazon].Part(PartKind::grid);
    // With Left 339, Top 255 and 10 by 4 cells of 29: Right = 339 + 290 - 1 = 628 and Bottom = 255
    // + 116 - 1 = 370.
    QCOMPARE(amazonGrid.Right, 339 + 10 * 29 - 1);
    QCOMPARE(amazonGrid.Bottom, 255 + 4 * 29 - 1);
    // The merchant's grid spans its cells exactly.
    const TableRow& monster = engine.Table().Rows[Monster];
    // Monster's expected Right is Left plus cell count times cell width, without the -1 used for
    // Amazon.
    QCOMPARE(monster.Part(PartKind::grid).Right,
             monster.Part(PartKind::grid).Left +
                 monster.Part(PartKind::main).Width * monster.Part(PartKind::grid).Width);
    // Fixed rows leave the list, so it ends up empty; the fix is one undo step.
    QCOMPARE(dialog->CoverList()->count(), 0);
    QCOMPARE(engine.UndoHistory().Count(), uint16_t(1));
    dialog->close();
}

void ToolsTest::coverFixWithNothingCheckedRecordsNothing() {
    ToolsWindow started;
    QVERIFY(started.Started);
    EditorCore& engine = started.Engine();
    FixGridDialog* dialog = started.Window->FixGridTool();
    dialog->show();
    Click(dialog->CoverSelectButton());
    // The clear button unchecks everything that the select button checked.
    Click(dialog->CoverClearButton());
    const InventoryTable before = engine.Table();
    started.Dialogs.Answers = {PromptButton::Yes};
    Click(dialog->CoverFixButton());
    // With nothing checked, the Yes answer changes no row, records no undo step, and keeps all 30
    // rows listed.
    QVERIFY(engine.Table() == before);
    QCOMPARE(engine.UndoHistory().Count(), std::size_t(0));
    QCOMPARE(dialog->CoverList()->count(), 30);
    // Only the checked panels are fixed: here the second one, "Sorceress".
    dialog->CoverList()->item(1)->setCheckState(Qt::Checked);
    started.Dialogs.Answers = {PromptButton::Yes};
    Click(dialog->CoverFixButton());
    QCOMPARE(dialog->CoverList()->count(), 29);
    QVERIFY(!Items(dialog->CoverList()).contains(QStringLiteral("Sorceress")));
    // Amazon, left unchecked, keeps its old layout.
    QVERIFY(engine.TableForSetup().Rows[Amazon] == before.Rows[Amazon]);
    dialog->close();
}

void ToolsTest::sameSizeForAllClasses() {
    ToolsWindow started;
    QVERIFY(started.Started);
    EditorCore& engine = started.Engine();
    FixGridDialog* dialog = started.Window->FixGridTool();
    dialog->show();
    QStringList classes = {"Amazon",    "Sorceress", "Necromancer", "Paladin",
                           "Barbarian", "Druid",     "Assassin"};
    // The class list holds the seven character classes in row order.
    QCOMPARE(Items(dialog->ClassList()), classes);
    QVERIFY(dialog->Smallest()->isVisible());
    // Smallest shows the smallest grid among the classes, 10x4 in this table.
    QCOMPARE(dialog->Smallest()->text(), QStringLiteral("10x4"));

    // Same size turns off per-class choice: the list and its buttons are disabled, Smallest and
    // its caption are hidden, and the selection is cleared.
    Click(dialog->SameSize());
    QVERIFY(!dialog->ClassList()->isEnabled());
    QVERIFY(!dialog->ClassClearButton()->isEnabled());
    QVERIFY(!dialog->ClassSelectButton()->isEnabled());
    QVERIFY(!dialog->Smallest()->isVisible());
    QVERIFY(!dialog->SmallestCaption()->isVisible());
    QVERIFY(dialog->ClassList()->selectedItems().isEmpty());
    TypeInto(dialog->GridWidth(), QStringLiteral("8"));
    TypeInto(dialog->GridHeight(), QStringLiteral("5"));
    started.Dialogs.Answers = {PromptButton::Yes};
    Click(dialog->SizeFixButton());
    // Each class row in both resolutions gets 8x5, while Monster keeps its width of 10; the whole
    // change is one undo step.
    for (int row : LowClassRows)
        for (int at : {row, row + 16}) {
            QCOMPARE(int(engine.Table().Rows[at].Part(PartKind::main).Width), 8);
            QCOMPARE(int(engine.Table().Rows[at].Part(PartKind::main).Height), 5);
        }
    QCOMPARE(int(engine.Table().Rows[Monster].Part(PartKind::main).Width), 10);
    QCOMPARE(engine.UndoHistory().Count(), uint16_t(1));
    QVERIFY(!dialog->Smallest()->isVisible());

    // Turning same size off re-enables the list at row 0, and Smallest now reads 8x5 from the new
    // sizes.
    Click(dialog->SameSize());
    QVERIFY(dialog->ClassList()->isEnabled());
    QCOMPARE(dialog->ClassList()->currentRow(), 0);
    QVERIFY(dialog->Smallest()->isVisible());
    QCOMPARE(dialog->Smallest()->text(), QStringLiteral("8x5"));
    dialog->close();
}

void ToolsTest::sizeForCheckedClassesOnly() {
    ToolsWindow started;
    QVERIFY(started.Started);
    EditorCore& engine = started.Engine();
    // Only Druid's 800x600 row is changed; Smallest for Druid still reads 10x4.
    engine.TableForSetup().Rows[Druid + 16].Part(PartKind::main).Height = 6;
    FixGridDialog* dialog = started.Window->FixGridTool();
    dialog->show();
    // This makes per-class mode certain, whatever state same size started in.
    if (dialog->SameSize()->isChecked()) Click(dialog->SameSize());
    dialog->ClassList()->setCurrentRow(5);
    QCOMPARE(dialog->Smallest()->text(), QStringLiteral("10x4"));
    dialog->ClassList()->item(5)->setCheckState(Qt::Checked);
    // 99 clamps to 16, and "x" falls back to 4.
    TypeInto(dialog->GridWidth(), QStringLiteral("99"));
    TypeInto(dialog->GridHeight(), QStringLiteral("x"));
    QCOMPARE(dialog->GridWidth()->text(), QStringLiteral("16"));
    QCOMPARE(dialog->GridHeight()->text(), QStringLiteral("4"));
    started.Dialogs.Answers = {PromptButton::Yes};
    Click(dialog->SizeFixButton());
    // Both Druid rows get 16x4, including the 800x600 row that had height 6; Amazon keeps 10.
    for (int row : {Druid, Druid + 16}) {
        QCOMPARE(int(engine.Table().Rows[row].Part(PartKind::main).Width), 16);
        QCOMPARE(int(engine.Table().Rows[row].Part(PartKind::main).Height), 4);
    }
    QCOMPARE(int(engine.Table().Rows[Amazon].Part(PartKind::main).Width), 10);
    QCOMPARE(dialog->Smallest()->text(), QStringLiteral("16x4"));
    // The grid rectangle is left as it was, so Druid's cover is now listed as wrong.
    QVERIFY(Items(dialog->CoverList()).contains(QStringLiteral("Druid")));
    dialog->close();
}

void ToolsTest::hintsShowInTheDialogsStatusBar() {
    ToolsWindow started;
    QVERIFY(started.Started);
    CopyInventoriesDialog* copy = started.Window->CopyInventoriesTool();
    FixGridDialog* fix = started.Window->FixGridTool();
    QuickConfigurationDialog* quick = started.Window->Document().QuickConfiguration();
    const struct {
        ToolDialog* Dialog;
        QWidget* Control;
        const char* Hint;
    } cases[] = {
        {copy, copy->ResolutionGroup(), "Resolution that contain source panel."},
        {copy, copy->OffsetsBox(), "Resolution difference correctiong offsets."},
        {copy, copy->OffsetY(), "Offset from top edge (0 to 255)."},
        {copy, copy->ApplyButton(), "Apply."},
        {fix, fix->CoverFixButton(), "Recalculate grid size to cover whole grid."},
        {fix, fix->SizeFixButton(), "Make character grid same size."},
        {fix, fix->ClassList(), "Select panels to fix."},
        {quick, quick->ClearPaletteButton(), "Clear"},
        {quick, quick->OkButton(), "Ok."},
    };
    for (const auto& c : cases) {
        c.Dialog->show();
        // A synthetic enter event triggers the hover hint without moving the real mouse; each
        // dialog shows it in its own status bar.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(c.Control, &enter);
        QCOMPARE(c.Dialog->StatusBar()->currentMessage(), QString::fromLatin1(c.Hint));
        c.Dialog->hide();
    }
}

// The press alone closes: a field's input method may keep the release, and the keys after
// it must not land in the field.
void ToolsTest::escapeClosesAsCancelFromAFocusedField() {
    ToolsWindow started;
    QVERIFY(started.Started);
    CopyInventoriesDialog* copy = started.Window->CopyInventoriesTool();
    QuickConfigurationDialog* quick = started.Window->Document().QuickConfiguration();
    const std::pair<ToolDialog*, QWidget*> cases[] = {
        {copy, copy->OffsetX()},
        {started.Window->FixGridTool(), nullptr},
        {quick, quick->findChild<QLineEdit*>(QStringLiteral("tableField"))}};
    for (const auto& [dialog, field] : cases) {
        dialog->show();
        QWidget* focus = field ? field : dialog;
        focus->setFocus();
        QTest::keyPress(focus, Qt::Key_Escape);
        QVERIFY2(!dialog->isVisible(), qPrintable(dialog->objectName()));
        // A Rejected result shows that Escape acted as Cancel.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
    // X still reads 80 and no question was asked, so nothing was committed or applied.
    QCOMPARE(copy->OffsetX()->text(), QStringLiteral("80"));
    QVERIFY(started.Dialogs.Asked.empty());
}

void ToolsTest::toolsMenuHoldsTheToolsWithTheirKeys() {
    ToolsWindow started;
    QVERIFY(started.Started);
    QMenu* tools = nullptr;
    // Menus are found by their text, ampersand included.
    for (QAction* menu : started.Window->menuBar()->actions())
        if (menu->text() == QStringLiteral("&Tools")) tools = menu->menu();
    QVERIFY(tools);
    const QList<QAction*> items = tools->actions();
    // The tools in their order, each with its key; the two picture editors come last.
    QCOMPARE(items.size(), 5);
    QCOMPARE(items[0]->text(), QStringLiteral("&Copy inventories..."));
    QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(items[0]->statusTip(), QStringLiteral("Inventories manipulation tool."));
    QCOMPARE(items[1]->text(), QStringLiteral("&Fix grid..."));
    QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(items[1]->statusTip(), QStringLiteral("Fix common grid errors."));
    QCOMPARE(items[2]->text(), QStringLiteral("&Quick configuration..."));
    QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(items[3]->text(), QStringLiteral("&Border"));
    QCOMPARE(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QCOMPARE(items[4]->text(), QStringLiteral("&Panel art..."));
    QCOMPARE(items[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(items[4]->statusTip(), QStringLiteral("Redraw the panel's graphics for its grid."));
}

void ToolsTest::copyFromF2RefreshesTheFieldsOnClose() {
    // Resolution=1 with SelectedPart=1 makes Amazon2 the selected row.
    ToolsWindow started(QuietOptions("Resolution=1\r\nGame=1\r\nSelectedPart=1\r\n"));
    QVERIFY(started.Started);
    EditorCore& engine = started.Engine();
    QCOMPARE(engine.SelectedRow(), Amazon2);
    engine.TableForSetup().Rows[Amazon].Part(PartKind::grid).Left += 7;
    // The expected value is Amazon's grid Left plus the default X offset of 80.
    const int expectedLeft = engine.TableForSetup().Rows[Amazon].Part(PartKind::grid).Left + 80;
    // The F2 key only reaches an active window.
    started.Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(started.Window.get()));
    // Drives the dialog once its modal loop runs.
    QString caption;
    // F2 opens the dialog modally, so keyClick does not return until the dialog closes. A
    // zero-delay timer fires inside that modal loop and drives the dialog. If no modal dialog is
    // up, caption stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CopyInventoriesDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        caption = dialog->windowTitle();
        Click(dialog->ResolutionGroup()->Button(0));
        Click(dialog->TargetGroup()->Button(0));
        started.Dialogs.Answers = {PromptButton::Yes};
        Click(dialog->ApplyButton());
        // The back button closes the dialog and lets keyClick return.
        Click(dialog->BackButton());
    });
    QTest::keyClick(started.Window.get(), Qt::Key_F2);
    QCOMPARE(caption, QStringLiteral("Copy inventories..."));
    QCOMPARE(engine.Table().Rows[Amazon2].Part(PartKind::grid).Left, expectedLeft);
    // The Left field shows the copied value, so closing the dialog refreshed the editing panel.
    QCOMPARE(started.Window->Editing().Field(EditField::Left)->text(),
             QString::number(expectedLeft));
}

void ToolsTest::fixFromF3RefreshesTheWarningsOnClose() {
    ToolsWindow started;
    QVERIFY(started.Started);
    // The 30 warnings at the start are the 30 cover rows.
    QCOMPARE(started.Window->Column()->Box(ToolboxId::Warnings)->title(),
             QStringLiteral("Warnings (30)"));
    started.Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(started.Window.get()));
    // Drives the dialog once its modal loop runs.
    QString caption;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FixGridDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        caption = dialog->windowTitle();
        Click(dialog->CoverSelectButton());
        started.Dialogs.Answers = {PromptButton::Yes};
        Click(dialog->CoverFixButton());
        // Escape closes the dialog and ends F3's modal loop.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(started.Window.get(), Qt::Key_F3);
    QCOMPARE(caption, QStringLiteral("Fix grid..."));
    // With no warnings left, the title loses its count.
    QCOMPARE(started.Window->Column()->Box(ToolboxId::Warnings)->title(),
             QStringLiteral("Warnings"));
    QCOMPARE(started.Window->Warnings().Tree()->topLevelItemCount(), 0);
    // Undo takes the whole fix back.
    QVERIFY(started.Engine().Undo());
    QVERIFY(GridCoverRows(started.Engine().Table()).size() == 30);
}

// A Resurrected table with the Warlock: the choosers, the tools and the Grid page show its
// own panels only, the Warlock among the classes; the status bar names the kind.
void ToolsTest::resurrectedTableShowsOnlyItsPanels() {
    ToolsWindow started([](const TestHome& home) {
        // The lines are joined with "\n" only.
        const std::string text = JoinLines(ResurrectedLines(true), "\n");
        return OptionsWithTable(home, QStringLiteral("D2R.txt"), QByteArray::fromStdString(text),
                                "Resolution=0\r\nGame=1\r\n");
    });
    QVERIFY(started.Started);
    QCOMPARE(started.Window->TableKindLabel()->text(), QStringLiteral("Resurrected table"));
    QComboBox* panels = started.Window->PanelChooser();
    // The panel chooser lists 14 panels, with the Warlock last.
    QCOMPARE(panels->count(), 14);
    QCOMPARE(panels->itemText(9), QStringLiteral("Big Bank Page 1"));
    QCOMPARE(panels->itemText(13), QStringLiteral("Warlock"));

    CopyInventoriesDialog* copy = started.Window->CopyInventoriesTool();
    copy->show();
    const QStringList sources = Items(copy->SourceGroup());
    // There are 15 sources, without the guild vault.
    QCOMPARE(sources.size(), 15);
    QVERIFY(!sources.contains(QStringLiteral("Guild Vault Page 1")));
    QCOMPARE(sources.back(), QStringLiteral("Warlock"));
    copy->close();

    FixGridDialog* fix = started.Window->FixGridTool();
    fix->show();
    QCOMPARE(Items(fix->ClassList()).back(), QStringLiteral("Warlock"));
    // Eight classes, with the Warlock at index 7.
    QCOMPARE(fix->ClassList()->count(), 8);
    fix->ClassList()->item(7)->setCheckState(Qt::Checked);
    TypeInto(fix->GridWidth(), QStringLiteral("12"));
    started.Dialogs.Answers = {PromptButton::Yes};
    Click(fix->SizeFixButton());
    EditorCore& engine = started.Engine();
    // Both Warlock rows get width 12, and Amazon keeps 10.
    QCOMPARE(int(engine.Table().Rows[WarlockRow].Part(PartKind::main).Width), 12);
    QCOMPARE(int(engine.Table().Rows[Warlock2Row].Part(PartKind::main).Width), 12);
    QCOMPARE(int(engine.Table().Rows[Amazon].Part(PartKind::main).Width), 10);
    fix->close();
}

// The 800x600 half of a table with the Warlock, the guild vault and the trophy case has
// the most sources: each is shown whole, its text unclipped, none on another.
void ToolsTest::longestSourceListShowsEveryItem() {
    ToolsWindow started([](const TestHome& home) {
        const std::string text = JoinLines(ResurrectedLines(true, true), "\n");
        return OptionsWithTable(home, QStringLiteral("D2R.txt"), QByteArray::fromStdString(text),
                                "Resolution=1\r\nGame=1\r\n");
    });
    QVERIFY(started.Started);
    CopyInventoriesDialog* copy = started.Window->CopyInventoriesTool();
    copy->show();
    // The resolution is clicked again to relist the sources; processEvents lets the layout settle
    // before geometry is read.
    Click(copy->ResolutionGroup()->Button(1));
    QCoreApplication::processEvents();
    RadioGroup* sources = copy->SourceGroup();
    QCOMPARE(sources->Count(), 17);
    // The group must fit in the dialog, and each item must lie inside the group, be at least one
    // font line tall and start below the previous one.
    QVERIFY(copy->rect().contains(sources->geometry()));
    int previousBottom = -1;
    for (int i = 0; i < sources->Count(); ++i) {
        const QRect item = sources->Button(i)->geometry();
        QVERIFY2(sources->contentsRect().contains(item), qPrintable(sources->Item(i)));
        QVERIFY(item.height() >= sources->Button(i)->fontMetrics().height());
        QVERIFY(item.top() > previousBottom);
        previousBottom = item.bottom();
    }
    // Apply must lie either below or to the right of the source list.
    QVERIFY(copy->ApplyButton()->geometry().top() > sources->geometry().bottom() ||
            copy->ApplyButton()->geometry().left() > sources->geometry().right());
}

void ToolsTest::gridSizeFieldsStartFromTheShownClass() {
    ToolsWindow started(Amazon2Options());
    QVERIFY(started.Started);
    // Row 16's grid is set to 12 by 5, and the fields, found by object name, must start from it.
    started.Engine().TableForSetup().Rows[16].Part(PartKind::main).Width = 12;
    started.Engine().TableForSetup().Rows[16].Part(PartKind::main).Height = 5;
    FixGridDialog* dialog = started.Window->FixGridTool();
    dialog->show();
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("gridWidthField"))->text(),
             QStringLiteral("12"));
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("gridHeightField"))->text(),
             QStringLiteral("5"));
}

void ToolsTest::aTargetTheTableLacksSaysWhy() {
    ToolsWindow started(QuietOptions("Resolution=0\r\nGame=1\r\n"));
    QVERIFY(started.Started);
    QComboBox* panels = started.Window->PanelChooser();
    // Choosing Monster in the panel chooser makes it the dialog's source.
    panels->setCurrentIndex(panels->findText(QStringLiteral("Monster")));
    CopyInventoriesDialog* dialog = started.Window->CopyInventoriesTool();
    dialog->show();
    // The disabled target's tooltip gives the reason, while an enabled target has an empty
    // tooltip.
    QRadioButton* allClasses = dialog->TargetGroup()->Button(int(CopyTarget::AllThisResolution));
    QVERIFY(!allClasses->isEnabled());
    QVERIFY2(allClasses->toolTip().contains(QStringLiteral("is not a character inventory")),
             qPrintable(allClasses->toolTip()));
    QVERIFY(dialog->TargetGroup()->Button(int(CopyTarget::OtherResolution))->toolTip().isEmpty());
}

ORNIVALE_TEST_MAIN(ToolsTest)
#include "tools_test.moc"
