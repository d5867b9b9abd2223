// What the desktop sees of the program: where "Manual" finds the User's Manual and what F1
// does without one or without a PDF viewer, the program icon in its sizes, and where the
// settings live.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/desktop_program.h"
#include "app/manual_file.h"
#include "app/program_icon.h"
#include "qtglue/home_folder.h"
#include "qtglue/resource_image.h"

#include <QRegularExpression>
#include <unistd.h>

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void manualIsFoundInItsPlacesInOrder_data();
    void manualIsFoundInItsPlacesInOrder();
    void f1OpensTheManualBesideTheProgramOrSaysWhyNot();
    void documentsOpenOnlyWithAProgramForTheirType_data();
    void documentsOpenOnlyWithAProgramForTheirType();
    void iconPicturesAreSquareWithSeeThroughCorners();
    void windowIconOffersEverySize();
    void windowIconDrawsTheCompiledInPictureOfEachSize();
    void homeOfAnInstalledProgramIsTheUsersConfiguration_data();
    void homeOfAnInstalledProgramIsTheUsersConfiguration();
};

namespace {

// The three places are relative to a temporary root, and FindManual is given root/usr/bin. Beside
// lies in that folder, Tutorials in a subfolder of it, and Installed under usr/share/doc.
const QString Beside = QStringLiteral("usr/bin/User's Manual.pdf");
const QString Tutorials = QStringLiteral("usr/bin/Tutorials/User's Manual.pdf");
const QString Installed = QStringLiteral("usr/share/doc/ornivale/User's Manual.pdf");

// Makes the file's folder first, because opening a QFile for writing does not create folders. It
// writes only a PDF header line, so the file exists and is not empty.
void Touch(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
}

// A program on PATH, for the test's run: a shell script.
void WriteTool(const QString& folder, const QString& name, const QByteArray& script) {
    QFile tool(QDir(folder).filePath(name));
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\n" + script);
    tool.close();
    // The owner-execute bit is what lets the program under test find and start the script by its
    // name through PATH.
    tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Files beside the test program stand for files beside the editor; each goes at the end.
class BesideProgram {
public:
    // Runs when the test function returns, including on an early return from a failed check, so
    // the files placed beside the test program are gone again.
    ~BesideProgram() {
        for (const QString& file : files_)
            QFile::remove(file);
    }
    // The absolute path is recorded before the file is written, so the destructor removes it even
    // if writing fails part way. The return value is that absolute path.
    QString Place(const QString& name) {
        files_ << QDir(QCoreApplication::applicationDirPath()).filePath(name);
        Touch(files_.back());
        return files_.back();
    }

private:
    QStringList files_;
};

} // namespace

// The "present" column lists files made under the root, and "expected" is what FindManual must
// return, empty when no manual exists. The order of "present" does not count: "beside wins" lists
// Beside last, yet Beside is still found.
void DesktopTest::manualIsFoundInItsPlacesInOrder_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("beside the program") << QStringList{Beside} << Beside;
    QTest::newRow("in Tutorials") << QStringList{Tutorials} << Tutorials;
    QTest::newRow("installed") << QStringList{Installed} << Installed;
    QTest::newRow("beside wins") << QStringList{Installed, Tutorials, Beside} << Beside;
    QTest::newRow("Tutorials before installed") << QStringList{Installed, Tutorials} << Tutorials;
}

void DesktopTest::manualIsFoundInItsPlacesInOrder() {
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    QTemporaryDir root;
    for (const QString& file : present)
        Touch(root.filePath(file));
    // usr/bin is made even when no manual lies in it, as in the "none" and "installed" rows, so
    // the folder handed to FindManual always exists.
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("usr/bin"))));
    const QString found = FindManual(root.filePath(QStringLiteral("usr/bin")));
    // An empty expected value means FindManual must return a null QString, not some path under the
    // root.
    QCOMPARE(found, expected.isEmpty() ? QString() : root.filePath(expected));
}

// F1 opens the manual beside the program whatever home folder the settings come from; when
// nothing can show it, or it is missing, a box says so and names the file or the places.
void DesktopTest::f1OpensTheManualBesideTheProgramOrSaysWhyNot() {
    TestHome home;
    home.WriteOptions(QuietOptions());
    // This file lies in the home folder, which is not one of the manual's places, so the first F1
    // must still report the manual as missing.
    home.WriteFile(QStringLiteral("User's Manual.pdf"), "%PDF-1.4\n"); // not the one
    StartedWindow started(home);
    started.Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(started.Window.get()));
    QTest::keyClick(started.Window.get(), Qt::Key_F1);
    // Exactly one box is shown, and its text must name every place that ManualPlaces gives for the
    // test program's folder.
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
    const QString missing = QString::fromStdString(started.Dialogs.Asked[0].Text);
    for (const QString& place : ManualPlaces(QCoreApplication::applicationDirPath()))
        QVERIFY2(missing.contains(place), qPrintable(missing));
    QVERIFY(started.Dialogs.OpenedDocuments.empty());

    BesideProgram beside;
    // The same window is used, now with a manual beside the test program, which stands for the
    // editor's folder.
    const QString manual = beside.Place(QStringLiteral("User's Manual.pdf"));
    QTest::keyClick(started.Window.get(), Qt::Key_F1);
    QCOMPARE(started.Dialogs.OpenedDocuments, std::vector<QString>{manual});
    // Still one question in all: opening the manual raises no box.
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
    // From here the scripted dialogs report that nothing could open the document. F1 must then ask
    // a second box, titled "Manual", whose text ends with the manual's path.
    started.Dialogs.OpensDocuments = false;
    QTest::keyClick(started.Window.get(), Qt::Key_F1);
    QCOMPARE(started.Dialogs.Asked.size(), std::size_t(2));
    QCOMPARE(started.Dialogs.Asked[1].Title, std::string("Manual"));
    QVERIFY2(QString::fromStdString(started.Dialogs.Asked[1].Text).endsWith(manual),
             started.Dialogs.Asked[1].Text.c_str());
}

// The desktop's opener is started only when the desktop names a program for the file's type.
// (Offscreen, Qt opens nothing at all, so a named program is seen through the question alone.)
void DesktopTest::documentsOpenOnlyWithAProgramForTheirType_data() {
    QTest::addColumn<QByteArray>("defaultProgram");
    QTest::addColumn<bool>("program");
    // "defaultProgram" is what the fake xdg-mime prints. An empty value makes it print only an
    // empty line, which stands for no program for PDFs.
    QTest::newRow("a PDF viewer") << QByteArray("viewer.desktop") << true;
    QTest::newRow("none") << QByteArray() << false;
}

void DesktopTest::documentsOpenOnlyWithAProgramForTheirType() {
    QFETCH(QByteArray, defaultProgram);
    QFETCH(bool, program);
    QTemporaryDir tools;
    const QString called = tools.filePath(QStringLiteral("called"));
    // The fake xdg-mime answers only when its first three arguments are exactly "query default
    // application/pdf". For any other question it prints nothing.
    WriteTool(tools.path(), QStringLiteral("xdg-mime"),
              "[ \"$1 $2 $3\" = 'query default application/pdf' ] && echo " + defaultProgram +
                  "\n");
    // The fake xdg-open writes its first argument into the "called" file, so the file's existence
    // shows that the opener was run.
    WriteTool(tools.path(), QStringLiteral("xdg-open"), "echo \"$1\" >" + called.toUtf8() + "\n");
    const QByteArray path = qgetenv("PATH");
    // PATH holds only the tools folder, so these fake scripts are the ones found.
    qputenv("PATH", tools.path().toUtf8());
    TestHome home;
    const QString manual = home.File(QStringLiteral("manual.pdf"));
    home.WriteFile(QStringLiteral("manual.pdf"), "%PDF-1.4\n");
    const bool found = DesktopHasProgramFor(manual);
    DialogService dialogs;
    const bool opened = dialogs.OpenDocument(manual);
    // PATH is restored before any check, because a failing QCOMPARE returns at once and would
    // otherwise leave PATH pointing into a removed temporary folder.
    qputenv("PATH", path);
    QCOMPARE(found, program);
    // With no program named, OpenDocument must report failure and xdg-open must not have run at
    // all.
    if (!program) {
        QVERIFY(!opened);
        QVERIFY(!QFileInfo::exists(called));
    }
}

void DesktopTest::iconPicturesAreSquareWithSeeThroughCorners() {
    // The captured number is the side length the file name promises. For example, ICON48.PNG must
    // be 48 by 48, with pixels (0,0) and (47,47) fully transparent and (24,24) opaque with a gray
    // value below 160.
    const QRegularExpression iconName(QStringLiteral("^ICON(\\d+)\\.PNG$"));
    int icons = 0;
    for (const std::string& name : ResourceFileNames()) {
        const auto match = iconName.match(QString::fromStdString(name));
        if (!match.hasMatch()) continue;
        ++icons;
        const int size = match.captured(1).toInt();
        const QImage icon = ResourceImage(name);
        QVERIFY2(!icon.isNull(), name.c_str());
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        const QRgb middle = icon.pixel(size / 2, size / 2);
        QCOMPARE(qAlpha(middle), 255);
        QVERIFY2(qGray(middle) < 160, name.c_str()); // the dark stone, not a blank
    }
    // At least six icons must match, so the test cannot pass by finding none.
    QVERIFY(icons >= 6);
}

void DesktopTest::windowIconOffersEverySize() {
    // Each of the seven sizes must be offered exactly, square, among the icon's available sizes.
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), QByteArray::number(size).constData());
}

// Exact sizes are the compiled-in pictures; others come from the next larger one, scaled.
void DesktopTest::windowIconDrawsTheCompiledInPictureOfEachSize() {
    const QIcon icon = ProgramIcon();
    for (int size : {16, 48, 256}) {
        const QImage expected = ResourceImage("ICON" + std::to_string(size) + ".PNG");
        const QImage drawn = icon.pixmap(QSize(size, size)).toImage();
        // Both images are converted to the same premultiplied format first, so only a difference
        // in pixels fails, not a difference in storage format.
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // 40 is not one of the compiled-in sizes, so this pixmap is scaled. It must still be 40 by 40,
    // clear at the corner and opaque at its center (20,20).
    const QImage scaled = icon.pixmap(QSize(40, 40)).toImage();
    QCOMPARE(scaled.size(), QSize(40, 40));
    QCOMPARE(qAlpha(scaled.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(scaled.pixel(20, 20)), 255);
    // Asking for 512 gives 256, the largest picture: the icon is not enlarged beyond its biggest
    // size.
    QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));
}

// The tests may run as root, who can write every file: a read-only Options.ini then counts
// as writable, and its row is skipped.
void DesktopTest::homeOfAnInstalledProgramIsTheUsersConfiguration_data() {
    // programDir and configDir are relative to a temporary root. settingsBeside is the settings
    // file put into programDir, empty for none. expected ends in a slash, so the folder returned
    // must end in one too.
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("settingsBeside");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("configDir");
    QTest::addColumn<QString>("expected");
    const QString config = QStringLiteral("config/ornivale");
    QTest::newRow("portable folder") << "bin"
                                     << "Options.ini" << false << config << "bin/";
    QTest::newRow("portable, Windows spelling") << "bin"
                                                << "OPTIONS.INI" << false << config << "bin/";
    QTest::newRow("folder the user can write, no settings")
        << "bin" << QString() << false << config << "config/ornivale/";
    QTest::newRow("settings the user cannot write")
        << "bin"
        << "Options.ini" << true << config << "config/ornivale/";
    QTest::newRow("installed") << "usr/bin" << QString() << false << config << "config/ornivale/";
    // "file" is a plain file made by the test function, so "file/ornivale" cannot become a folder,
    // and the program's own folder is used instead.
    QTest::newRow("no configuration folder") << "usr/bin" << QString() << false << "file/ornivale"
                                             << "usr/bin/";
}

void DesktopTest::homeOfAnInstalledProgramIsTheUsersConfiguration() {
    QFETCH(QString, programDir);
    QFETCH(QString, settingsBeside);
    QFETCH(bool, readOnly);
    QFETCH(QString, configDir);
    QFETCH(QString, expected);
    if (readOnly && geteuid() == 0) QSKIP("root can write a read-only file");
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    // Only the last row points configDir under this file, but it is made for every row.
    Touch(root.filePath(QStringLiteral("file"))); // a file where a folder would have to be
    if (!settingsBeside.isEmpty()) {
        const QString settings = root.filePath(programDir + QLatin1Char('/') + settingsBeside);
        Touch(settings);
        // Owner read only: the settings file exists but cannot be written, so the user's
        // configuration folder is chosen instead.
        if (readOnly) QFile::setPermissions(settings, QFileDevice::ReadOwner);
    }
    QCOMPARE(DefaultHomeFolder(root.filePath(programDir), root.filePath(configDir)),
             root.filePath(expected));
    // When the configuration folder is chosen, DefaultHomeFolder must also have created it.
    if (expected.startsWith(QStringLiteral("config")))
        QVERIFY(QFileInfo(root.filePath(configDir)).isDir());
}

ORNIVALE_TEST_MAIN(DesktopTest)
#include "desktop_test.moc"
