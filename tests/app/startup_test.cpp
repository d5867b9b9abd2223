// Start-up of the main window: with and without Options.ini, a classic table, a table
// that cannot be read, and the quit question.

#include "app_test_registry.h"
#include "app_test_support.h"
#include "hostile_pictures.h"

#include "app/about_window.h"
#include "app/check_list.h"
#include "app/editing_panel.h"
#include "app/preview_widget.h"
#include "app/tool_column.h"
#include "app/toolbox.h"
#include "engine/settings/ini_disk_file.h"
#include "engine/settings/resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

// Drives the main window through start-up and quit against a scratch home folder, checking what it
// shows, what it asks and what it writes. Each test fills the home with TestHome, starts the
// window with StartedWindow and reads the questions it raised from Dialogs.Asked; answers for
// later questions are queued in Dialogs.Answers before the action that asks them. Modal windows
// that run their own event loop inside a call, such as the splash and the About and License boxes,
// are closed from single-shot timers set before that call. Several tests make the settings file or
// a graphic fail on purpose and check that start-up still ends and the failure is named.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void withoutOptionsShowsSplashAndUsesDefaults();
    void withOptionsAppliesStartupKeys();
    void classicTableOffersOnlyClassicChoices();
    void unreadableTableOpensTheBuiltInTableAndKeepsTheSetting_data();
    void unreadableTableOpensTheBuiltInTableAndKeepsTheSetting();
    void quitAnsweredNoWritesNothing();
    void quitAnsweredYesWritesThePaths();
    void quitWithAWriteProtectedOptionsIniTellsWhyAndStillQuits();
    void anOptionsIniTooLargeIsReportedAtStart();
    void somethingElseInTheSettingsFilesPlaceIsReportedAtStart_data();
    void somethingElseInTheSettingsFilesPlaceIsReportedAtStart();
    void aQuitThatWouldCrossTheReadLimitKeepsTheFileReadable();
    void aHugeBackgroundIsRefusedFromItsHeader();
    void manualMissingShowsFileNotFound();
    void aboutAndLicenseOpenModallyAndCloseOnAClick();
    void statusBarShowsTheLongHintUnderThePointer();
    void graphicsAreCountedAndAMissingWorkingDirIsToldOnce();
};

void StartupTest::withoutOptionsShowsSplashAndUsesDefaults() {
    TestHome home;
    bool splashSeen = false;
    // The splash is modal inside the start-up; close it as a user would, with Escape.
    QTimer::singleShot(300, [&splashSeen] {
        // The timer fires inside the splash's own event loop, before the StartedWindow constructor
        // below returns; if no AboutWindow is the active modal widget by then, splashSeen stays
        // false and the check after the start fails.
        if (auto* splash = qobject_cast<AboutWindow*>(QApplication::activeModalWidget())) {
            // SplashRunning tells the start-up splash apart from an About box opened from the
            // menu.
            splashSeen = splash->SplashRunning();
            QTest::keyClick(splash, Qt::Key_Escape);
        }
    });
    StartedWindow started(home);
    QVERIFY(started.Started);
    QVERIFY(splashSeen);
    MainWindow& window = *started.Window;
    // With no table set, the window names the built-in table as the open document.
    QVERIFY(window.DocumentHintText().endsWith(QStringLiteral("Internal.")));
    // Absent keys: the expansion at 800x600 with the main and edit toolboxes open.
    QCOMPARE(window.GameChooser()->checkedId(), 1);
    QCOMPARE(window.ResolutionChooser()->checkedId(), 1);
    QCOMPARE(window.Editing().PartChooser()->currentIndex(), 1);
    // Layers 0 to 3 all start on.
    for (int i = 0; i < 4; ++i)
        QVERIFY(window.LayerOn(Layer(i)));
    QVERIFY(window.OptionOn(OptionItem::DrawInfo));
    QVERIFY(!window.OptionOn(OptionItem::BothBorder));
    // Only Main and Edits start open, and each toolbox's folded state matches the check on its
    // View action.
    for (ToolboxId id : ToolboxIds) {
        const bool open = id == ToolboxId::Main || id == ToolboxId::Edits;
        QCOMPARE(window.Column()->Box(id)->Folded(), !open);
        QCOMPARE(window.ViewAction(id)->isChecked(), open);
    }
    // Expansion table at 800x600: its fifteen panels, Amazon's grid selected.
    QCOMPARE(window.PanelChooser()->count(), 15);
    QCOMPARE(started.Engine().SelectedRow(), 16);
    // The Left field shows that row's grid Left value, so the editing panel follows the selection
    // made at start.
    QCOMPARE(window.Editing().Field(EditField::Left)->text(),
             QString::number(started.Engine().Table().Rows[16].Part(PartKind::grid).Left));
}

void StartupTest::withOptionsAppliesStartupKeys() {
    TestHome home;
    // SelectedPart, ToolEdite, Frames and HideItem are read back below; Zoom=7 has no check here.
    home.WriteOptions("[Startup]\r\nSplashScreen=0\r\nResolution=1\r\nGame=1\r\nSelectedPart=3\r\n"
                      "ToolEdite=1\r\nZoom=7\r\nFrames=0\r\nHideItem=1\r\n");
    StartedWindow started(home);
    QVERIFY(started.Started);
    MainWindow& window = *started.Window;
    QCOMPARE(window.ResolutionChooser()->checkedId(), 1);
    QCOMPARE(window.GameChooser()->checkedId(), 1);
    // Resolution=1 gives an 800 x 600 preview picture.
    QCOMPARE(window.Preview()->PictureSize(), QSize(800, 600));
    QCOMPARE(window.PanelChooser()->count(), 15);
    QCOMPARE(window.Editing().PartChooser()->currentIndex(), 3);
    QCOMPARE(started.Engine().SelectedRow(), 16);
    QVERIFY(!window.Column()->Box(ToolboxId::Edits)->Folded());
    QVERIFY(window.ViewAction(ToolboxId::Edits)->isChecked());
    // There is no ToolZoom key, so the Zoom toolbox keeps its folded default.
    QVERIFY(window.Column()->Box(ToolboxId::Zoom)->Folded());
    QVERIFY(!window.ViewAction(ToolboxId::Zoom)->isChecked());
    // Frames=0 turns the Panel layer off both in the window and in the engine's view.
    QVERIFY(!window.LayerOn(Layer::Panel));
    QVERIFY(!started.Engine().View().ShowPanel);
    // HideItem=1 reaches the engine as HideItemBackgrounds.
    QVERIFY(started.Engine().View().HideItemBackgrounds);
    // A slot is selected: its size fields are derived and cannot be typed in.
    QVERIFY(!window.Editing().Field(EditField::Width)->isEnabled());
}

void StartupTest::classicTableOffersOnlyClassicChoices() {
    TestHome home;
    // The table is a copy of the classic template, while the options ask for resolution 1 and game
    // 1.
    home.WriteOptions(OptionsWithTable(home, QStringLiteral("Classic.txt"),
                                       TemplateBytes("inventoryc"), "Resolution=1\r\nGame=1\r\n"));
    StartedWindow started(home);
    QVERIFY(started.Started);
    MainWindow& window = *started.Window;
    // A classic table overrides the asked values with 0 and disables the buttons for 1, so they
    // cannot be chosen.
    QCOMPARE(window.GameChooser()->checkedId(), 0);
    QCOMPARE(window.ResolutionChooser()->checkedId(), 0);
    QVERIFY(!window.GameChooser()->button(1)->isEnabled());
    QVERIFY(!window.ResolutionChooser()->button(1)->isEnabled());
    QCOMPARE(window.Editing().PartChooser()->currentIndex(), 1);
    // Part 0 relabels the width and height fields as gridRows and gridCols.
    window.Editing().PartChooser()->setCurrentIndex(0);
    QCOMPARE(window.Editing().FieldLabel(EditField::Width)->text(), QStringLiteral("gridRows"));
    QCOMPARE(window.Editing().FieldLabel(EditField::Height)->text(), QStringLiteral("gridCols"));
}

void StartupTest::unreadableTableOpensTheBuiltInTableAndKeepsTheSetting_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // The second line has 'a' where the first number belongs; the reason names its line, its
    // column and the column's name.
    QTest::newRow("not a number") << QByteArray("header\r\nAmazon\ta\t1\t2\t3\t4\t5\r\n")
                                  << QStringLiteral(
                                         ": line 2, column 2 (invLeft): 'a' is not a number");
    // The length is given because the bytes contain zeros, which would end a plain C string early.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFEh\0e\0a\0d\0", 10)
                            << QStringLiteral(
                                   ": the file is saved as UTF-16; save it as plain text");
}

void StartupTest::unreadableTableOpensTheBuiltInTableAndKeepsTheSetting() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TestHome home;
    const QString table = home.File(QStringLiteral("Broken.txt"));
    home.WriteFile(QStringLiteral("Broken.txt"), bytes);
    // Working_TXT holds the absolute path of the broken table, passed to QuietOptions as extra
    // text.
    home.WriteOptions(QuietOptions("[Settings]\r\nWorking_TXT=" + table.toUtf8() + "\r\n"));
    StartedWindow started(home);
    QVERIFY(started.Started);
    // A table that cannot be read does not stop the start: the window is up and exactly one
    // question, the error, was raised.
    QVERIFY(started.Window->isVisible());
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
    const PromptRequest& box = started.Dialogs.Asked[0];
    QCOMPARE(box.Title, std::string("Error"));
    QCOMPARE(box.Text, std::string("Invalid Inventory.txt file format."));
    // The details are the table's path followed directly by the reason from the data row.
    QCOMPARE(QString::fromStdString(box.Details), table + reason);
    // The compiled-in expansion table stands in, every panel of it there to edit.
    QVERIFY(started.Window->DocumentHintText().endsWith(QStringLiteral("Internal.")));
    QVERIFY(!IsClassic(started.Engine().Table()));
    // The built-in table is not classic, so game 1 stays available.
    QVERIFY(started.Window->GameChooser()->button(1)->isEnabled());
    started.Dialogs.Answers = {PromptButton::Yes};
    QVERIFY(started.Window->close());
    const QString written = QString::fromUtf8(home.ReadFile(QStringLiteral("Options.ini")));
    // After Yes at quit, Working_TXT still names Broken.txt: the failed read did not replace the
    // setting. The pattern allows any folder before the name.
    QVERIFY2(
        written.contains(QRegularExpression(QStringLiteral("Working_TXT=[^\r\n]*Broken\\.txt"))),
        qPrintable(written));
}

void StartupTest::quitAnsweredNoWritesNothing() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    const QByteArray before = home.ReadFile(QStringLiteral("Options.ini"));
    StartedWindow started(home);
    started.Dialogs.Answers = {PromptButton::No};
    // With No, close() is refused and the window stays.
    QVERIFY(!started.Window->close());
    QVERIFY(started.Window->isVisible());
    QCOMPARE(started.Dialogs.Asked.back().Title, std::string("Confirmation..."));
    // Answering No leaves Options.ini byte for byte as it was.
    QCOMPARE(home.ReadFile(QStringLiteral("Options.ini")), before);
}

void StartupTest::quitAnsweredYesWritesThePaths() {
    TestHome home;
    StartedWindow started(home);
    started.Dialogs.Answers = {PromptButton::Yes};
    // Escape, on its release, closes the window after the question.
    QTest::keyClick(started.Window.get(), Qt::Key_Escape);
    QVERIFY(!started.Window->isVisible());
    const QByteArray written = home.ReadFile(QStringLiteral("Options.ini"));
    // The three paths are written even though the home started with no Options.ini.
    QVERIFY(written.contains("Working_PLT="));
    QVERIFY(written.contains("Working_TXT="));
    QVERIFY(written.contains("Working_DIR="));
}

void StartupTest::quitWithAWriteProtectedOptionsIniTellsWhyAndStillQuits() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    const QString options = home.File(QStringLiteral("Options.ini"));
    const QByteArray before = home.ReadFile(QStringLiteral("Options.ini"));
    // Write permission is removed so that saving at quit fails.
    QFile::setPermissions(options, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    StartedWindow started(home);
    // Yes answers the quit question and Ok the error box that follows.
    started.Dialogs.Answers = {PromptButton::Yes, PromptButton::Ok};
    // The quit goes on despite the failed save: close() returns true and the window hides.
    QVERIFY(started.Window->close());
    QVERIFY(!started.Window->isVisible());
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(2));
    const PromptRequest& told = started.Dialogs.Asked[1];
    QCOMPARE(told.Kind, PromptKind::Error);
    QVERIFY2(told.Text.find(options.toStdString()) != std::string::npos, told.Text.c_str());
    QVERIFY2(told.Text.find("write protected") != std::string::npos, told.Text.c_str());
    // Neither the file's bytes nor its permissions are changed by the failed save.
    QCOMPARE(home.ReadFile(QStringLiteral("Options.ini")), before);
    QCOMPARE(QFileInfo(options).permissions() & QFileDevice::WriteOwner,
             QFileDevice::Permissions());
}

void StartupTest::anOptionsIniTooLargeIsReportedAtStart() {
    TestHome home;
    // 2 << 20 adds 2,097,152 newline bytes, more than the 1 MiB limit another test names.
    home.WriteOptions(QuietOptions() + QByteArray(2 << 20, '\n'));
    StartedWindow started(home);
    // The oversized file does not stop start-up; the first question raised is the error naming it.
    QVERIFY(started.Started);
    QVERIFY(!started.Dialogs.Asked.empty());
    const PromptRequest& told = started.Dialogs.Asked.front();
    QCOMPARE(told.Kind, PromptKind::Error);
    QVERIFY2(told.Text.find(home.File(QStringLiteral("Options.ini")).toStdString()) !=
                 std::string::npos,
             told.Text.c_str());
    QVERIFY2(told.Text.find("larger than") != std::string::npos, told.Text.c_str());
}

void StartupTest::somethingElseInTheSettingsFilesPlaceIsReportedAtStart_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "a folder";
    QTest::newRow("FIFO") << "a named pipe (FIFO)";
    QTest::newRow("device") << "a device";
}

// Told at start, naming the file and what stands there, not first at quit; a pipe is never
// opened, so nothing waits for a writer.
void StartupTest::somethingElseInTheSettingsFilesPlaceIsReportedAtStart() {
    QFETCH(QString, kind);
    TestHome home;
    const QString options = home.File(QStringLiteral("Options.ini"));
    // The folder is made with mkdir, the device is a symbolic link to /dev/null and the pipe comes
    // from mkfifo; none is a regular file.
    if (kind == QLatin1String("a folder"))
        QVERIFY(QDir().mkdir(options));
    else if (kind == QLatin1String("a device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), options));
    else
        QCOMPARE(mkfifo(options.toLocal8Bit().constData(), 0600), 0);
    // Without readable settings the splash shows; close it as a user would.
    QTimer::singleShot(300, [] {
        if (auto* splash = qobject_cast<AboutWindow*>(QApplication::activeModalWidget()))
            QTest::keyClick(splash, Qt::Key_Escape);
    });
    StartedWindow started(home);
    QVERIFY(started.Started);
    QVERIFY(!started.Dialogs.Asked.empty());
    const PromptRequest& told = started.Dialogs.Asked.front();
    QCOMPARE(told.Kind, PromptKind::Error);
    const std::string expected = "Cannot read " + options.toStdString() + ": it is " +
                                 kind.toStdString() + ", not a regular file";
    // The message begins with the path and the kind of thing standing there; more text may follow.
    QVERIFY2(told.Text.starts_with(expected), told.Text.c_str());
    // The thing is left in place: start-up neither removes nor replaces it.
    QVERIFY(QFileInfo(options).exists() && !QFileInfo(options).isFile());
}

// The quit's keys would push a file near the read limit over it, and every later start would
// refuse it: nothing is written, the user is told why, and the file still opens.
void StartupTest::aQuitThatWouldCrossTheReadLimitKeepsTheFileReadable() {
    TestHome home;
    QByteArray nearLimit = QuietOptions() + ';';
    // The padding brings the file to MaxIniFileSize - 300 bytes before the closing CRLF. With the
    // 1 MiB limit the later message names, that is 1,048,576 - 300 + 2 = 1,048,278 bytes, leaving
    // 298 bytes for the quit's keys.
    nearLimit += QByteArray(qsizetype(MaxIniFileSize) - 300 - nearLimit.size(), 'x') + "\r\n";
    home.WriteOptions(nearLimit);
    {
        StartedWindow started(home);
        QVERIFY(started.Started);
        // The file is still under the limit, so the start raises no question.
        QVERIFY(started.Dialogs.Asked.empty());
        started.Dialogs.Answers = {PromptButton::Yes, PromptButton::Ok};
        QVERIFY(started.Window->close());
        QCOMPARE(started.Dialogs.Asked.size(), std::size_t(2));
        const PromptRequest& told = started.Dialogs.Asked[1];
        QCOMPARE(told.Kind, PromptKind::Error);
        QVERIFY2(told.Text.find(home.File(QStringLiteral("Options.ini")).toStdString()) !=
                     std::string::npos,
                 told.Text.c_str());
        // The second question is the error, naming the file and the limit its quit would cross.
        QVERIFY2(told.Text.find("larger than 1 MiB") != std::string::npos, told.Text.c_str());
    }
    // Nothing was written, so the file is exactly as before and the next start opens it without a
    // question.
    QCOMPARE(home.ReadFile(QStringLiteral("Options.ini")), nearLimit);
    StartedWindow again(home);
    QVERIFY(again.Started);
    QVERIFY(again.Dialogs.Asked.empty());
}

// A 35-byte GIF declaring 5790 x 5790 pixels is refused from its header: the 8 MiB allowed
// here would not hold its pixels. The preview keeps the built-in background and names the
// file with the reason.
void StartupTest::aHugeBackgroundIsRefusedFromItsHeader() {
    TestHome home;
    home.WriteFile(QStringLiteral("huge.gif"), hostile::OneColourGif(5790, 5790));
    home.WriteOptions(QuietOptions("[Settings]\r\nBackground=huge.gif\r\n"));
    // The limit lasts for the rest of the test, so the start below runs under it.
    const hostile::AllocationLimit limit(8);
    StartedWindow started(home);
    QVERIFY(started.Started);
    const QString tip = started.Window->GraphicsOriginsLabel()->toolTip();
    // The tool tip names the file with the 4096 x 4096 cap, which 5790 exceeds on both sides.
    QCOMPARE(tip, home.File(QStringLiteral("huge.gif")) +
                      QStringLiteral(": the picture is larger than 4096 x 4096"));
}

void StartupTest::manualMissingShowsFileNotFound() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    // Triggering Manual raises one File not found box and opens no document.
    started.Window->Actions().Manual->trigger();
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(started.Dialogs.Asked[0].Title, std::string("File not found"));
    QVERIFY(started.Dialogs.OpenedDocuments.empty());
    // The manual ships with the program: a copy in the settings' home folder is not it.
    home.WriteFile(QStringLiteral("User's Manual.pdf"), "%PDF");
    started.Window->Actions().Manual->trigger();
    // The second trigger raises a second box, and the copy in the home folder is still not opened.
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(2));
    QCOMPARE(started.Dialogs.Asked[1].Title, std::string("File not found"));
    QVERIFY(started.Dialogs.OpenedDocuments.empty());
}

void StartupTest::aboutAndLicenseOpenModallyAndCloseOnAClick() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    bool aboutWithoutTimer = false;
    // The box opens modally inside trigger(), so the timer is set first and fires inside the box's
    // event loop; the click closes it.
    QTimer::singleShot(100, [&aboutWithoutTimer] {
        if (auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget())) {
            // An About box opened from the menu has no splash timer running.
            aboutWithoutTimer = !about->SplashRunning();
            QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(10, 10));
        }
    });
    started.Window->Actions().About->trigger();
    QVERIFY(aboutWithoutTimer);
    QString licenseTitle;
    // The same is done for License, closed by a click at (400, 240).
    QTimer::singleShot(100, [&licenseTitle] {
        if (QWidget* license = QApplication::activeModalWidget()) {
            licenseTitle = license->windowTitle();
            QTest::mouseClick(license, Qt::LeftButton, {}, QPoint(400, 240));
        }
    });
    started.Window->Actions().License->trigger();
    QCOMPARE(licenseTitle, QStringLiteral("License"));
    // After both clicks no modal widget is left.
    QVERIFY(!QApplication::activeModalWidget());
}

void StartupTest::statusBarShowsTheLongHintUnderThePointer() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    StartedWindow started(home);
    QStatusBar* status = started.Window->statusBar();
    // A synthetic enter event reaches the Left field without moving the real pointer.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(started.Window->Editing().Field(EditField::Left), &enter);
    // The field's own long hint replaces the status message.
    QCOMPARE(status->currentMessage(), QStringLiteral("Left frame position."));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(started.Window->Editing().Field(EditField::Left), &leave);
    // Where nothing has a hint of its own, the document's shows.
    QCOMPARE(status->currentMessage(),
             QStringLiteral("Ingame preview window. Currently opened file: Internal."));
}

void StartupTest::graphicsAreCountedAndAMissingWorkingDirIsToldOnce() {
    TestHome home;
    home.WriteOptions(QuietOptions("[Settings]\r\nWorking_DIR=gone\\\r\n"));
    StartedWindow started(home);
    QVERIFY(started.Started);
    // Counts only the boxes titled Working directory, so other questions do not change the result.
    auto workingDirBoxes = [&] {
        return std::count_if(started.Dialogs.Asked.begin(), started.Dialogs.Asked.end(),
                             [](const PromptRequest& r) { return r.Title == "Working directory"; });
    };
    QCOMPARE(workingDirBoxes(), 1);
    // The first question raised at start is that box, and it names the missing folder.
    QVERIFY(started.Dialogs.Asked[0].Text.find("gone") != std::string::npos);
    const QRegularExpression counts(
        QStringLiteral("^Graphics: (\\d+) from files, (\\d+) built-in$"));
    QRegularExpressionMatch shown = counts.match(started.Window->GraphicsOriginsLabel()->text());
    QVERIFY(shown.hasMatch());
    QCOMPARE(shown.captured(1).toInt(), 0);
    const int builtIn = shown.captured(2).toInt();
    // With no working folder every graphic is built-in, and there are more than ten of them.
    QVERIFY(builtIn > 10);

    // Reloaded with the folder still missing: no second box. Once it exists, its file counts.
    started.Dialogs.Answers = {PromptButton::No};
    started.Window->Actions().Reload->trigger();
    // The folder is still missing, yet no second Working directory box appears.
    QCOMPARE(workingDirBoxes(), 1);
    QVERIFY(QDir(home.Path()).mkpath(QStringLiteral("gone")));
    // The bytes of the built-in Border.dc6 resource are written as 800BorderFrame.dc6 in the new
    // folder.
    const std::span<const uint8_t> border = ResourceBytes("Border.dc6");
    const QByteArray sprite(reinterpret_cast<const char*>(border.data()), qsizetype(border.size()));
    home.WriteFile(QStringLiteral("gone/800BorderFrame.dc6"), sprite);
    started.Dialogs.Answers = {PromptButton::No};
    started.Window->Actions().Reload->trigger();
    QCOMPARE(workingDirBoxes(), 1);
    shown = counts.match(started.Window->GraphicsOriginsLabel()->text());
    QVERIFY(shown.hasMatch());
    // That file now counts as from files, and the built-in count falls below its first value.
    QCOMPARE(shown.captured(1).toInt(), 1);
    QVERIFY(shown.captured(2).toInt() < builtIn);

    // A file that fails to read (an input/output error) is counted apart and named.
    const QString failing = home.File(QStringLiteral("gone/800ctrlpnl7.dc6"));
    // Reading /proc/self/mem from its start fails with an input/output error, which the tool tip
    // is expected to show.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), failing));
    started.Dialogs.Answers = {PromptButton::No};
    started.Window->Actions().Reload->trigger();
    // The failing file is counted after the built-in ones and named with the system's reason in
    // the tool tip.
    QVERIFY2(started.Window->GraphicsOriginsLabel()->text().endsWith(
                 QStringLiteral("built-in, 1 unreadable")),
             qPrintable(started.Window->GraphicsOriginsLabel()->text()));
    QCOMPARE(started.Window->GraphicsOriginsLabel()->toolTip(),
             failing + QStringLiteral(": Input/output error"));

    // A sprite cut short paints less than it should: unreadable with its fault, not read.
    home.WriteFile(QStringLiteral("gone/800BorderFrame.dc6"), sprite.left(sprite.size() - 100));
    started.Dialogs.Answers = {PromptButton::No};
    started.Window->Actions().Reload->trigger();
    // Both files are now unreadable, so none counts as from files.
    shown = QRegularExpression(QStringLiteral("^Graphics: (\\d+) from files, \\d+ built-in, 2 "
                                              "unreadable$"))
                .match(started.Window->GraphicsOriginsLabel()->text());
    QVERIFY2(shown.hasMatch(), qPrintable(started.Window->GraphicsOriginsLabel()->text()));
    QCOMPARE(shown.captured(1).toInt(), 0);
    // The tool tip names the cut sprite and the frame where it ends.
    QVERIFY2(started.Window->GraphicsOriginsLabel()->toolTip().contains(
                 QStringLiteral("800BorderFrame.dc6: frame 9 is cut short")),
             qPrintable(started.Window->GraphicsOriginsLabel()->toolTip()));
}

ORNIVALE_TEST_MAIN(StartupTest)
#include "startup_test.moc"
