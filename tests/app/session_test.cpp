// The session: at quit [Session] keeps the window's place, panel, resolution, game,
// toolboxes, options and preview scale; at the next start they come back, winning over
// [Startup] only where [Session] has a key. [Startup] is never written. The settings live
// where the home folder rule puts them: $XDG_CONFIG_HOME/ornivale for a program without a
// portable Options.ini.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/check_list.h"
#include "app/preview_area.h"
#include "app/preview_widget.h"
#include "app/session_values.h"
#include "app/tool_column.h"
#include "app/toolbox.h"
#include "qtglue/home_folder.h"

#include <QButtonGroup>
#include <QComboBox>

// Checks that the editor's state survives a quit through the [Session] section of Options.ini and
// comes back at the next start. Most tests fill a scratch home folder with TestHome, start the
// window through StartedWindow, answer the quit question through its scripted dialogs and then
// read the file back with Section. The geometry tests work on ParseGeometry and GeometryText
// alone. The last test builds the window itself, so that the home folder comes from the
// environment rather than from TestHome.
class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void geometryTextsReadBack_data();
    void geometryTextsReadBack();
    void quitKeepsTheSessionAndTheNextStartShowsIt();
    void sessionWinsOverStartupOnlyWhereItHasAKey();
    void aMaximisedWindowStartsMaximised();
    void settingsGoToTheUsersConfigurationFolder();
};

namespace {

// Answers the quit question with Yes and closes the window.
void Quit(StartedWindow& started) {
    // The answer is queued before close(), since close() asks the quit question from inside; with
    // Yes the window closes and close() returns true.
    started.Dialogs.Answers = {PromptButton::Yes};
    QVERIFY(started.Window->close());
}

// The lines of a section of an Options.ini, from its header to the next header.
QByteArray Section(const QByteArray& options, const QByteArray& name) {
    // Finds the first occurrence of the bracketed name; a missing section gives an empty array, so
    // every contains() check on it then fails.
    const qsizetype start = options.indexOf("[" + name + "]");
    if (start < 0) return {};
    const qsizetype end = options.indexOf("\r\n[", start + 1);
    // The slice runs to just past the CRLF before the next header, or to the end of the file when
    // none follows. For "[A]\r\nx=1\r\n[B]" and name A: start is 0, the next "\r\n[" is at 8, and
    // 8 + 2 - 0 = 10 bytes give "[A]\r\nx=1\r\n", so callers can look for whole lines ending in
    // CRLF.
    return options.mid(start, end < 0 ? -1 : end + 2 - start);
}

} // namespace

void SessionTest::geometryTextsReadBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QRect>("normal");
    QTest::addColumn<bool>("maximized");
    // Texts that parse give the normal rectangle and the maximized flag. The rest must be refused:
    // too few numbers, a word for a number, a zero width, or a fifth field other than maximized.
    QTest::newRow("plain") << "10,20,1200,800" << true << QRect(10, 20, 1200, 800) << false;
    QTest::newRow("maximised") << "0,0,992,680,maximized" << true << QRect(0, 0, 992, 680) << true;
    // Blanks around each field are skipped, and a negative coordinate is accepted.
    QTest::newRow("spaces and a negative place")
        << " -8 , 5 ,1000, 700 " << true << QRect(-8, 5, 1000, 700) << false;
    QTest::newRow("three numbers") << "1,2,3" << false << QRect() << false;
    QTest::newRow("not a number") << "1,2,wide,4" << false << QRect() << false;
    QTest::newRow("no size") << "1,2,0,700" << false << QRect() << false;
    QTest::newRow("another mark") << "1,2,3,4,minimized" << false << QRect() << false;
}

void SessionTest::geometryTextsReadBack() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QRect, normal);
    QFETCH(bool, maximized);
    const auto place = ParseGeometry(text);
    QCOMPARE(place.has_value(), valid);
    // A refused text gives no value, so there is nothing further to compare.
    if (!valid) return;
    QCOMPARE(place->Normal, normal);
    QCOMPARE(place->Maximized, maximized);
    // Writing the place back with GeometryText and parsing it again must give the same normal
    // rectangle; the maximized flag is checked only on the first parse.
    QCOMPARE(ParseGeometry(GeometryText(*place))->Normal, normal);
}

void SessionTest::quitKeepsTheSessionAndTheNextStartShowsIt() {
    TestHome home;
    // Resolution and Game start at 1 so the session must record the change to resolution 0 and the
    // unchanged game; SplashScreen=0 keeps the start free of the modal splash.
    const QByteArray startup = "[Startup]\r\nSplashScreen=0\r\nResolution=1\r\nGame=1\r\n";
    home.WriteOptions(startup);
    {
        // The inner block ends this window before the file is read and before the second start.
        StartedWindow started(home);
        MainWindow& window = *started.Window;
        window.resize(1100, 760);
        // QTRY_COMPARE waits for the resize to land, since the window system may apply it after
        // resize() returns.
        QTRY_COMPARE(window.size(), QSize(1100, 760));
        window.ResolutionChooser()->button(0)->click();
        window.PanelChooser()->setCurrentIndex(window.PanelChooser()->findText("Necromancer"));
        // Each trigger toggles a toolbox: Zoom starts folded and opens, Edits starts open and
        // folds, which the ToolZoom=1 and ToolEdite=0 lines below expect.
        window.ViewAction(ToolboxId::Zoom)->trigger();
        window.ViewAction(ToolboxId::Edits)->trigger();
        // One ZoomIn step is what the PreviewScale=2 line expects.
        window.Actions().ZoomIn->trigger();
        // Row 1 of the option list is the item that later reads back as HideButtons.
        window.findChild<CheckList*>(QStringLiteral("optionList"))->SetChecked(1, true);
        Quit(started);
    }
    const QByteArray options = home.ReadFile(QStringLiteral("Options.ini"));
    // [Startup] must come back byte for byte at the head of the file.
    QVERIFY2(options.startsWith(startup), options.constData());
    const QByteArray session = Section(options, "Session");
    for (const char* line :
         {"Panel=Necromancer\r\n", "Resolution=0\r\n", "Game=1\r\n", "ToolMain=1\r\n",
          "ToolEdite=0\r\n", "ToolZoom=1\r\n", "ToolOptions=0\r\n", "ToolWarnings=0\r\n",
          "Options=HideButons,DrawInfo,ZoomRect\r\n", "PreviewScale=2\r\n"})
        QVERIFY2(session.contains(line), session.constData());
    // Only the size at the end of the Geometry line is checked; the position part is not.
    QVERIFY2(session.contains(",1100,760\r\n"), session.constData());

    // Same home folder, so this start reads the [Session] just written.
    StartedWindow again(home);
    MainWindow& window = *again.Window;
    QCOMPARE(window.size(), QSize(1100, 760));
    QCOMPARE(window.ResolutionChooser()->checkedId(), 0);
    QCOMPARE(window.PanelChooser()->currentText(), QStringLiteral("Necromancer"));
    // The engine's selected row must follow the restored panel, not only the combo box.
    QCOMPARE(again.Engine().SelectedRow(), 2);
    QVERIFY(!window.Column()->Box(ToolboxId::Zoom)->Folded());
    QVERIFY(window.Column()->Box(ToolboxId::Edits)->Folded());
    QVERIFY(window.ViewAction(ToolboxId::Zoom)->isChecked());
    QVERIFY(window.OptionOn(OptionItem::HideButtons));
    // The option is on both in the window's list and in the engine's view settings.
    QVERIFY(again.Engine().View().HideButtons);
    QCOMPARE(window.PreviewPage()->ScaleSetting(), 2);
    QCOMPARE(window.Preview()->Scale(), 2);
}

// [Startup] stays the user's preference: it applies where the session says nothing.
void SessionTest::sessionWinsOverStartupOnlyWhereItHasAKey() {
    TestHome home;
    // [Session] has a Resolution but no Game, ToolZoom or option keys, and its Panel, PreviewScale
    // and Geometry values cannot be used.
    home.WriteOptions("[Startup]\r\nSplashScreen=0\r\nResolution=1\r\nGame=1\r\nToolZoom=1\r\n"
                      "DrawInfo=0\r\nHideItem=1\r\n[Session]\r\nResolution=0\r\nPanel=Nowhere\r\n"
                      "PreviewScale=\r\nGeometry=not a place\r\n");
    StartedWindow started(home);
    MainWindow& window = *started.Window;
    // The session's Resolution=0 wins over the startup value 1; Game, the Zoom toolbox, DrawInfo
    // and HideItem come from [Startup] because [Session] has no key for them.
    QCOMPARE(window.ResolutionChooser()->checkedId(), 0);
    QCOMPARE(window.GameChooser()->checkedId(), 1);
    QVERIFY(window.ViewAction(ToolboxId::Zoom)->isChecked());
    QVERIFY(!window.OptionOn(OptionItem::DrawInfo));
    QVERIFY(window.OptionOn(OptionItem::HideItems));
    // An unknown panel name falls back to the first entry, an empty PreviewScale to 0, and a
    // Geometry that does not parse to the default width of 992.
    QCOMPARE(window.PanelChooser()->currentIndex(), 0);
    QCOMPARE(window.PreviewPage()->ScaleSetting(), 0);
    QCOMPARE(window.size().width(), 992);
    // Unusable session values are dropped without a dialog.
    QVERIFY(started.Dialogs.Asked.empty());
}

void SessionTest::aMaximisedWindowStartsMaximised() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    {
        StartedWindow started(home);
        started.Window->showMaximized();
        // The window system may maximise later than showMaximized() returns, so the test waits
        // before quitting; otherwise the session would record a normal window.
        QTRY_VERIFY(started.Window->isMaximized());
        Quit(started);
    }
    // The maximized mark is the last field of the Geometry line.
    QVERIFY(Section(home.ReadFile(QStringLiteral("Options.ini")), "Session")
                .contains(",maximized\r\n"));
    StartedWindow again(home);
    QVERIFY(again.Window->isMaximized());
}

// No --home, no ORNIVALE_HOME and no Options.ini beside the program: the user's folder.
void SessionTest::settingsGoToTheUsersConfigurationFolder() {
    QTemporaryDir config;
    // Pointing the configuration folder at a temporary directory keeps the user's own settings out
    // of the test.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Cleared so that the home variable plays no part in the folder chosen.
    qunsetenv("ORNIVALE_HOME");
    const QString home = HomeFolder(QString());
    // The home folder ends in a slash, so file names are appended to it directly.
    QCOMPARE(home, config.path() + QStringLiteral("/ornivale/"));
    QFile quiet(home + QStringLiteral("Options.ini"));
    QVERIFY(quiet.open(QIODevice::WriteOnly));
    // Quiet options are written first so the start shows no splash that would need closing.
    quiet.write(QuietOptions());
    quiet.close();
    ScriptedDialogs dialogs;
    {
        // The window is built by hand rather than through StartedWindow so that it uses the folder
        // HomeFolder found; Startup() must succeed before show().
        MainWindow window(dialogs, home);
        QVERIFY(window.Startup());
        window.show();
        dialogs.Answers = {PromptButton::Yes};
        QVERIFY(window.close());
    }
    // Cleared once the window is gone, so the temporary folder does not carry over into later
    // tests.
    qunsetenv("XDG_CONFIG_HOME");
    QFile written(config.filePath(QStringLiteral("ornivale/Options.ini")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("[Session]\r\n"));
    // The program's own folder must not have gained an Options.ini.
    QVERIFY(!QFileInfo::exists(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Options.ini"))));
}

ORNIVALE_TEST_MAIN(SessionTest)
#include "session_test.moc"
