// The document commands without a window: what DocumentController asks of the view it
// serves, and in which order, for an opened table, a table that cannot be read and a reload.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/document_controller.h"
#include "app/document_view.h"

#include <QMenu>
#include <QTest>

namespace {

// Records every request of the controller by name.
class RecordingView : public DocumentView {
public:
    // Holds the name of each recorded request, in the order the controller made them.
    QStringList Calls;

    void ShowDocumentHint() override { Calls << QStringLiteral("hint"); }
    void ShowGraphicsOrigins() override { Calls << QStringLiteral("origins"); }
    void ShowPaletteNote() override { Calls << QStringLiteral("palette note"); }
    // Answers with a fixed choice and is not recorded, so it never shows in Calls.
    BorderChoice BorderOption() const override { return BorderChoice::BesidePanel; }
    void ShowNewDocument() override { Calls << QStringLiteral("new document"); }
    void RefreshWarnings() override { Calls << QStringLiteral("warnings"); }
    void ShowPreviewPage() override { Calls << QStringLiteral("preview page"); }
    void FitChoicesToTable() override { Calls << QStringLiteral("fit choices"); }
    void RedrawConfiguration() override { Calls << QStringLiteral("redraw"); }
};

// A controller started on a home folder as the window starts it, the view's record then
// emptied; "File" holds the five fixed items the recent ones follow.
struct StartedController {
    // Members are built in the order they are declared. Engine needs Dialogs, and Controller needs
    // Engine, Dialogs, View and FileMenu, so those are declared before it.
    ScriptedDialogs Dialogs;
    RecordingView View;
    EditorCore Engine{Dialogs};
    QMenu FileMenu;
    DocumentController Controller;

    explicit StartedController(const TestHome& home)
        : Controller(Engine, Dialogs, View, home.Path(), &FileMenu, nullptr) {
        // The five fixed items go in before ListRecentConfigurations, so the recent entries follow
        // them in the menu.
        for (const char* item : {"New...", "Open...", "Save...", "Save As...", "Quit"})
            FileMenu.addAction(QString::fromLatin1(item));
        Engine.SetProgramDir(home.Path().toStdString());
        Controller.OpenSettings();
        Controller.OpenStartupTable();
        Controller.ListRecentConfigurations();
        // Cleared so that each test sees only the requests made by its own command, not those made
        // at start-up.
        View.Calls.clear();
    }
};

} // namespace

class DocumentControllerTest : public QObject {
    Q_OBJECT
private slots:
    void anOpenedTableIsShownThenItsWarningsAndTheOldOneIsListed();
    void aTableThatCannotBeReadAsksTheViewForNothing();
    void reloadWithoutTheTableRedrawsAndKeepsTheDocument();
};

void DocumentControllerTest::anOpenedTableIsShownThenItsWarningsAndTheOldOneIsListed() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    home.WriteFile(QStringLiteral("Mod.txt"), TemplateBytes("inventoryc"));
    StartedController started(home);
    // An unsaved change, so Open first asks whether to drop it, and the single Yes answers that
    // question.
    started.Engine.SetPartValue(16, PartKind::main, Edge::Left, 1);
    started.Dialogs.Files = {home.File(QStringLiteral("Mod.txt"))};
    started.Dialogs.Answers = {PromptButton::Yes};
    started.Controller.Open();
    // The new page and hint come before the document itself is shown, and the warnings are
    // refreshed last.
    QCOMPARE(started.View.Calls, QStringList({"preview page", "hint", "new document", "warnings"}));
    QVERIFY(IsClassic(started.Engine.Table()));
    QCOMPARE(int(started.Engine.UndoHistory().Count()), 0);
    // The compiled-in table left is offered in "File".
    QCOMPARE(started.Controller.RecentActions().size(), std::size_t(1));
    // The menu holds seven actions, two more than the five fixed items, one of which is the recent
    // entry counted above.
    QCOMPARE(started.FileMenu.actions().size(), 7);
}

void DocumentControllerTest::aTableThatCannotBeReadAsksTheViewForNothing() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedController started(home);
    started.Dialogs.Files = {home.File(QStringLiteral("Missing.txt"))};
    // Two answers for two questions. The view is asked for nothing, no table is named and nothing
    // is added to the recent list.
    started.Dialogs.Answers = {PromptButton::Yes, PromptButton::Cancel};
    started.Controller.Open();
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(2));
    QVERIFY(started.View.Calls.isEmpty());
    QVERIFY(started.Engine.CurrentSettings().TxtFile.empty());
    QVERIFY(started.Controller.RecentActions().empty());
}

void DocumentControllerTest::reloadWithoutTheTableRedrawsAndKeepsTheDocument() {
    TestHome home;
    home.WriteOptions(
        OptionsWithTable(home, QStringLiteral("Mod.txt"), TemplateBytes("inventorye")));
    StartedController started(home);
    started.Engine.SetPartValue(16, PartKind::main, Edge::Left, 1);
    // No to the reload question reloads without reading the table. The configured file name and
    // the one undo step both stay.
    started.Dialogs.Answers = {PromptButton::No};
    started.Controller.Reload();
    // In a reload the view shows the graphics origins and palette note, then the hint, then
    // redraws; there is no new-document step.
    QCOMPARE(started.View.Calls, QStringList({"origins", "palette note", "hint", "redraw"}));
    QCOMPARE(QString::fromStdString(started.Engine.CurrentSettings().TxtFile),
             home.File(QStringLiteral("Mod.txt")));
    QCOMPARE(int(started.Engine.UndoHistory().Count()), 1);
}

ORNIVALE_TEST_MAIN(DocumentControllerTest)
#include "document_controller_test.moc"
