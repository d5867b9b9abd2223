// The editor's own command line: read before any window, so help, version and usage errors
// work without a display; a table named on it opens as Open opens it.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/command_line.h"
#include "app/document_controller.h"
#include "app/tool_windows.h"

#include <QProcess>

namespace {

// The real program's --screenshot picture, started in home with more arguments; none when it
// fails.
QImage Shoot(const TestHome& home, const QStringList& more) {
    // The old shot is removed first, so that a picture left by an earlier call cannot pass as this
    // one.
    const QString picture = home.File(QStringLiteral("shot.png"));
    QFile::remove(picture);
    QProcess program;
    program.start(QStringLiteral(ORNIVALE_PROGRAM),
                  QStringList{"--home", home.Path(), "--screenshot", picture} + more);
    // The program gets up to 30 seconds. Any exit code other than 0 yields a null image, which
    // callers check with isNull().
    program.waitForFinished(30000);
    return program.exitCode() == 0 ? QImage(picture) : QImage();
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void argumentsAreReadAsTheUsageSays_data();
    void argumentsAreReadAsTheUsageSays();
    void helpVersionAndErrorsNeedNoDisplay_data();
    void helpVersionAndErrorsNeedNoDisplay();
    void aNamedTableOpensAsOpenOpensIt();
    void aNamedTableThatCannotBeReadLeavesTheConfiguredOne();
    void theProgramOpensTheTableItIsGiven();
    void eachToolsPictureIsOfThatTool();
};

// Each row gives the arguments and the expected Home, Screenshot, Table and ScreenshotOf, with an
// empty QString where nothing is expected. A relative table is resolved against the current
// directory, "--home=/h" reads the same as "--home /h", and after "--" even an argument starting
// with dashes is taken as the table.
void CommandLineTest::argumentsAreReadAsTheUsageSays_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("screenshot");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("of");
    QTest::newRow("nothing") << QStringList{} << QString() << QString() << QString() << QString();
    QTest::newRow("home") << QStringList{"--home", "/h"} << "/h" << QString() << QString()
                          << QString();
    QTest::newRow("home with =") << QStringList{"--home=/h"} << "/h" << QString() << QString()
                                 << QString();
    QTest::newRow("everything") << QStringList{"--screenshot", "s.png", "/t/T.txt", "--home", "/h"}
                                << "/h"
                                << "s.png"
                                << "/t/T.txt" << QString();
    QTest::newRow("relative table") << QStringList{"T.txt"} << QString() << QString()
                                    << QDir::current().filePath("T.txt") << QString();
    QTest::newRow("table after --") << QStringList{"--", "--odd.txt"} << QString() << QString()
                                    << QDir::current().filePath("--odd.txt") << QString();
    QTest::newRow("a tool's picture")
        << QStringList{"--screenshot-of", "panel-art", "--screenshot", "p.png"} << QString()
        << "p.png" << QString() << "panel-art";
}

// The list starts with a program name, as an argv does, so the rows list only the arguments. Every
// row here must start the editor and produce neither output nor an error.
void CommandLineTest::argumentsAreReadAsTheUsageSays() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, home);
    QFETCH(QString, screenshot);
    QFETCH(QString, table);
    QFETCH(QString, of);
    const CommandLineOutcome outcome =
        ReadEditorCommandLine(QStringList{QStringLiteral("ornivale")} + arguments);
    QVERIFY2(outcome.Start, qPrintable(outcome.Error));
    QCOMPARE(outcome.Start->Home, home);
    QCOMPARE(outcome.Start->Screenshot, screenshot);
    QCOMPARE(outcome.Start->Table, table);
    QCOMPARE(outcome.Start->ScreenshotOf, of);
    QVERIFY(outcome.Output.isEmpty() && outcome.Error.isEmpty());
}

// The real program, started without a display and without a platform named: only a
// command line read before any window can answer.
void CommandLineTest::helpVersionAndErrorsNeedNoDisplay_data() {
    // Help and version exit with 0 and print to standard output. Usage errors exit with 2 and
    // print to standard error. Both rows about tools expect the same message listing the five tool
    // names.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString usage = QStringLiteral(
        "usage: ornivale [--home DIR] [--screenshot FILE [--screenshot-of TOOL]] [TABLE]");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QStringLiteral("ornivale " ORNIVALE_VERSION_TEXT) << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0
                        << QStringLiteral("ornivale " ORNIVALE_VERSION_TEXT) << QString();
    QTest::newRow("unknown option") << QStringList{"--zoom", "a.txt"} << 2 << QString()
                                    << QStringLiteral("Unknown option 'zoom'");
    QTest::newRow("missing value") << QStringList{"--home"} << 2 << QString()
                                   << QStringLiteral("Missing value after '--home'");
    QTest::newRow("two tables") << QStringList{"a.txt", "b.txt"} << 2 << QString()
                                << QStringLiteral("unexpected argument 'b.txt'");
    const QString toolOnly = QStringLiteral(
        "--screenshot-of takes one of copy-inventories, fix-grid, quick-configuration, border, "
        "panel-art, with --screenshot");
    QTest::newRow("a tool's picture without --screenshot")
        << QStringList{"--screenshot-of", "panel-art"} << 2 << QString() << toolOnly;
    QTest::newRow("an unknown tool's picture")
        << QStringList{"--screenshot", "s.png", "--screenshot-of", "licence"} << 2 << QString()
        << toolOnly;
}

// Removing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM leaves the program no display to open.
// Output is matched by prefix, and an empty expectation means nothing at all may be printed. An
// error must start with "ornivale: " and also contain the usage line.
void CommandLineTest::helpVersionAndErrorsNeedNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exit);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORNIVALE_PROGRAM), arguments);
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exit);
    QVERIFY2(out.isEmpty() ? output.isEmpty() : output.startsWith(out), qPrintable(output));
    if (err.isEmpty()) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } else {
        QVERIFY2(error.startsWith(QStringLiteral("ornivale: ")) && error.contains(err) &&
                     error.contains(QStringLiteral("usage: ornivale")),
                 qPrintable(error));
    }
}

// The configured table goes to the recent list, as a table chosen with Open sends it there.
void CommandLineTest::aNamedTableOpensAsOpenOpensIt() {
    // The options configure Configured.txt with the expansion template, while Named.txt, given on
    // the command line, holds the classic one. A classic table and Named.txt in the settings
    // therefore show that the named table won. The configured table then appears as the first and
    // only recent entry.
    TestHome home;
    home.WriteOptions(
        OptionsWithTable(home, QStringLiteral("Configured.txt"), TemplateBytes("inventorye")));
    home.WriteFile(QStringLiteral("Named.txt"), TemplateBytes("inventoryc"));
    StartedWindow started(home, home.File(QStringLiteral("Named.txt")));
    QVERIFY(started.Started);
    QCOMPARE(QString::fromStdString(started.Engine().CurrentSettings().TxtFile),
             home.File(QStringLiteral("Named.txt")));
    QVERIFY(IsClassic(started.Engine().Table()));
    QVERIFY(started.Dialogs.Asked.empty());
    const RecentEntry& recent = started.Engine().Recent().Entries()[0];
    QCOMPARE(QString::fromStdString(recent.Txt), home.File(QStringLiteral("Configured.txt")));
    QCOMPARE(started.Window->Document().RecentActions().size(), std::size_t(1));
}

// When the named file does not exist, exactly one error prompt appears, and the configured table
// stays open.
void CommandLineTest::aNamedTableThatCannotBeReadLeavesTheConfiguredOne() {
    TestHome home;
    home.WriteOptions(
        OptionsWithTable(home, QStringLiteral("Configured.txt"), TemplateBytes("inventoryc")));
    StartedWindow started(home, home.File(QStringLiteral("Missing.txt")));
    QVERIFY(started.Started);
    QCOMPARE(QString::fromStdString(started.Engine().CurrentSettings().TxtFile),
             home.File(QStringLiteral("Configured.txt")));
    QVERIFY(IsClassic(started.Engine().Table()));
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(started.Dialogs.Asked[0].Kind, PromptKind::Error);
}

// "ornivale T.txt" draws what a start with T.txt configured draws.
void CommandLineTest::theProgramOpensTheTableItIsGiven() {
    // The first two shots use the quiet options without a table. The options are rewritten only
    // before the third shot, so that plain, named on the command line, and configured can be
    // compared: opened must differ from plain and equal configured.
    TestHome home;
    home.WriteOptions(QuietOptions());
    home.WriteFile(QStringLiteral("T.txt"), TemplateBytes("inventoryc"));
    const QImage plain = Shoot(home, {});
    const QImage opened = Shoot(home, {home.File(QStringLiteral("T.txt"))});
    home.WriteOptions(OptionsWithTable(home, QStringLiteral("T.txt"), TemplateBytes("inventoryc")));
    const QImage configured = Shoot(home, {});
    QVERIFY(!plain.isNull() && !opened.isNull() && !configured.isNull());
    QVERIFY(opened != plain);
    QVERIFY(opened == configured);
}

// The manual's pictures of the tool windows: each tool, not the main window, is drawn, and
// each is another window.
void CommandLineTest::eachToolsPictureIsOfThatTool() {
    // The main window is shot first, then each tool in turn. Every tool's picture must differ from
    // all earlier ones, in size or in pixels. The total of six means that ToolWindowNames gives
    // five tools besides the main window.
    TestHome home;
    home.WriteOptions(
        QuietOptions("Resolution=1\r\nGame=1\r\n[Session]\r\nPanel=Big Bank Page2\r\n"));
    std::vector<QImage> pictures{Shoot(home, {})};
    QVERIFY(!pictures.front().isNull());
    for (const QString& tool : ToolWindowNames()) {
        const QImage picture = Shoot(home, {"--screenshot-of", tool});
        QVERIFY2(!picture.isNull(), qPrintable(tool));
        for (const QImage& other : pictures)
            QVERIFY2(picture.size() != other.size() || picture != other, qPrintable(tool));
        pictures.push_back(picture);
    }
    QCOMPARE(pictures.size(), std::size_t(6));
}

ORNIVALE_TEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
