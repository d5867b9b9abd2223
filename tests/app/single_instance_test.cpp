// The single-instance check: where its lock lives and who takes part in it.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/single_instance.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

// Tests the single-instance lock and the command-line screenshot run that must get past it. Before
// every test slot, XDG_RUNTIME_DIR is pointed at one temporary folder owned by the test object, so
// locks taken in the test and in programs it starts meet there. Acquire asks its question through
// scripted dialogs. The screenshot tests start the built editor as a separate process with
// StartScreenshot and judge it by its exit code, its standard error and the file it writes.
class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void theLockLivesInTheUsersRuntimeFolder();
    void aSecondInstanceAsksAndGoesOnOnlyOnYes();
    void aScreenshotRunNeverWaitsOnTheInstanceQuestion();
    void aScreenshotThatCannotBeWrittenNamesTheFileAndFails();
    void aScreenshotIsWrittenInTheFormatItsNameSays();

private:
    // Made once with the test object, so every slot and every started process share the same
    // runtime folder and lock file.
    QTemporaryDir runtime_;
};

void SingleInstanceTest::init() {
    // init() runs before each slot, so the variable is set before any lock is taken; a started
    // process inherits it.
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
}

void SingleInstanceTest::theLockLivesInTheUsersRuntimeFolder() {
    ScriptedDialogs dialogs;
    SingleInstance instance;
    // The first holder takes the lock without a question.
    QVERIFY(instance.Acquire(dialogs));
    QCOMPARE(QFileInfo(SingleInstance::LockFilePath()).absolutePath(),
             QFileInfo(runtime_.path()).absoluteFilePath());
    QVERIFY(QFileInfo::exists(SingleInstance::LockFilePath()));
    QVERIFY(dialogs.Asked.empty());
}

void SingleInstanceTest::aSecondInstanceAsksAndGoesOnOnlyOnYes() {
    ScriptedDialogs dialogs;
    SingleInstance first;
    QVERIFY(first.Acquire(dialogs));
    // first keeps the lock through the loop, so both passes meet a held lock and must ask; Acquire
    // succeeds only on Yes, and the question offers No as its default.
    for (PromptButton answer : {PromptButton::No, PromptButton::Yes}) {
        SingleInstance second;
        dialogs.Answers = {answer};
        QCOMPARE(second.Acquire(dialogs), answer == PromptButton::Yes);
        QCOMPARE(dialogs.Asked.back().Title, std::string("Warning"));
        QCOMPARE(dialogs.Asked.back().Default, PromptButton::No);
    }
}

namespace {

// The editor run as the manual's pictures are made: a home folder and a picture to save.
void StartScreenshot(QProcess& program, const TestHome& home, const QString& picture) {
    program.start(QStringLiteral(ORNIVALE_PROGRAM),
                  {QStringLiteral("--home"), home.Path(), QStringLiteral("--screenshot"), picture});
}

} // namespace

void SingleInstanceTest::aScreenshotRunNeverWaitsOnTheInstanceQuestion() {
    ScriptedDialogs dialogs;
    SingleInstance running;
    // This process holds the lock, so the started program finds it taken.
    QVERIFY(running.Acquire(dialogs));
    TestHome home;
    home.WriteOptions(QuietOptions());
    const QString picture = home.File(QStringLiteral("shot.png"));
    QProcess program;
    StartScreenshot(program, home, picture);
    // A question would wait for ever on the offscreen platform.
    QVERIFY2(program.waitForFinished(30000), "the screenshot run did not end");
    QCOMPARE(program.exitCode(), 0);
    // A non-empty file shows that the run went on to write the picture.
    QVERIFY(QFileInfo(picture).size() > 0);
}

void SingleInstanceTest::aScreenshotThatCannotBeWrittenNamesTheFileAndFails() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    // The folders in this path are never created, so writing the picture must fail.
    const QString picture = home.File(QStringLiteral("no/such/folder/shot.png"));
    QProcess program;
    StartScreenshot(program, home, picture);
    QVERIFY2(program.waitForFinished(30000), "the screenshot run did not end");
    // Exit code 2 marks the failed screenshot, and standard error must name the path with the
    // system's reason.
    QCOMPARE(program.exitCode(), 2);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.contains(picture + QStringLiteral(": No such file or directory")),
             qPrintable(error));
}

void SingleInstanceTest::aScreenshotIsWrittenInTheFormatItsNameSays() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    const struct {
        const char* name;
        QByteArray signature;
    } cases[] = {{"shot.bmp", "BM"}, {"shot.png", "\x89PNG"}, {"shot", "\x89PNG"}};
    for (const auto& c : cases) {
        const QString picture = home.File(QString::fromLatin1(c.name));
        QProcess program;
        StartScreenshot(program, home, picture);
        QVERIFY2(program.waitForFinished(30000), "the screenshot run did not end");
        QCOMPARE(program.exitCode(), 0);
        QFile written(picture);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Only as many bytes as the signature holds are read and compared.
        QVERIFY2(written.read(c.signature.size()) == c.signature, c.name);
    }
}

ORNIVALE_TEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
