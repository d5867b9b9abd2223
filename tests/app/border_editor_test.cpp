// The border editor on a started main window: taking the border from the project in both
// resolutions, importing pictures of the right and wrong size, saving the ten frames and a
// failed save, the main window hidden while the editor shows, and files dropped on it.

#include "app/text_convert.h"
#include "app_test_registry.h"
#include "app_test_support.h"
#include "drop_support.h"
#include "hostile_pictures.h"

#include "engine/settings/resources.h"

#include "app/border_editor.h"
#include "app/check_list.h"
#include "app/preview_widget.h"
#include "engine/border/border_picture.h"
#include "engine/border/border_sprite.h"
#include "graphics/dc6_decoder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

bool AllTransparent(const Bitmap32& picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != 0) return false;
    return true;
}

bool SamePixels(const Bitmap32& a, const Bitmap32& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    return std::equal(a.Bits(), a.Bits() + std::size_t(a.Width()) * std::size_t(a.Height()),
                      b.Bits());
}

// The expansion at 800x600, where the game shows its border.
QByteArray ScreenOptions() {
    return QuietOptions("Resolution=1\r\nGame=1\r\n");
}

// QVERIFY returns only from this helper, so a failed save lets the calling test go on, and its
// later checks then fail on the missing file.
void WriteImage(const QString& path, int width, int height, QRgb fill) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    QVERIFY(image.save(path));
}

// After a conversion the boxes and the button work again and the progress panel is gone.
bool ControlsRestored(const BorderEditor& editor) {
    // The three groups must be enabled again and the progress panel hidden; a save that fails must
    // leave the editor in this state as well.
    return editor.OptionsBox()->isEnabled() && editor.ZoomGroup()->isEnabled() &&
           editor.BackButton()->isEnabled() && !editor.ProgressPanel()->isVisible();
}

// A started main window at 800x600 with its border editor shown, closed at the end.
struct ShownEditor {
    // The members must stay in this order: Home is built first, Started writes the options into it
    // through the comma expression before handing it to StartedWindow, and Editor refers into
    // Started.Window.
    TestHome Home;
    StartedWindow Started{(Home.WriteOptions(ScreenOptions()), Home)};
    BorderEditor& Editor = *Started.Window->BorderEditorWindow();

    // Showing the editor here is what fills BorderPicture, since each test reads the picture right
    // after construction.
    ShownEditor() { Editor.show(); }
    ~ShownEditor() { Editor.close(); }
};

} // namespace

class BorderEditorTest : public QObject {
    Q_OBJECT
private slots:
    void openFromProjectFollowsTheResolution();
    void wrongSizeImportIsRefusedAndKeepsTheBorder();
    void screenSizedPngIsPlacedAtTheMargin();
    void saveWritesTenFramesAndRestoresTheControls();
    void failedSaveNamesFileAndReason();
    void fewFramesSpriteIsRefused();
    void damagedSpriteIsRefusedNamingFileAndFault();
    void mainWindowHidesWhileTheEditorShows();
    void toolsBorderOpensTheEditorModally();
    void exportedTemplateImportsAsTransparent();
    void droppedFilesLoadAsTheMenuCommandsLoadThem();
};

// Each resolution button is clicked in turn, and the engine's ViewLowRes is read after the click.
// In both resolutions the picture is 820 wide and equals the project's border, but it is all
// transparent only at low resolution. seenLow and seenHigh make sure that the two buttons really
// covered both resolutions, not the same one twice.
void BorderEditorTest::openFromProjectFollowsTheResolution() {
    TestHome home;
    home.WriteOptions(ScreenOptions());
    StartedWindow started(home);
    QVERIFY(started.Started);
    BorderEditor& editor = *started.Window->BorderEditorWindow();
    bool seenLow = false, seenHigh = false;
    for (int button = 0; button < 2; ++button) {
        started.Window->ResolutionChooser()->button(button)->click();
        const bool lowRes = started.Engine().View().ViewLowRes;
        editor.show();
        const Bitmap32 expected = BorderFromProject(started.Engine());
        QCOMPARE(editor.BorderPicture().Width(), 820);
        QVERIFY(SamePixels(editor.BorderPicture(), expected));
        QCOMPARE(AllTransparent(editor.BorderPicture()), lowRes);
        QVERIFY(editor.BorderSwitch()->isChecked());
        QCOMPARE(editor.FileLabel()->text(), QStringLiteral("File: -"));
        editor.close();
        (lowRes ? seenLow : seenHigh) = true;
    }
    QVERIFY(seenLow && seenHigh);
}

// Each refused file leaves exactly one prompt, naming its own size and both accepted sizes, 820 x
// 620 and 800 x 600. The picture and the file label stay as they were. Asked is cleared after
// every round so that the count holds for each file alone.
void BorderEditorTest::wrongSizeImportIsRefusedAndKeepsTheBorder() {
    ShownEditor shown;
    QVERIFY(shown.Started.Started);
    const Bitmap32 before = shown.Editor.BorderPicture();
    WriteImage(shown.Home.File(QStringLiteral("small.bmp")), 640, 480, 0xFF808080);
    WriteImage(shown.Home.File(QStringLiteral("wide.png")), 820, 480, 0xFF808080);
    shown.Home.WriteFile(QStringLiteral("huge.bmp"), hostile::RunLengthBmp(5790, 5790));
    const struct {
        const char* Name;
        const char* Size;
    } cases[] = {
        {"small.bmp", "640 x 480"}, {"wide.png", "820 x 480"}, {"huge.bmp", "5790 x 5790"}};
    // The 1 KB file declaring 5790 x 5790 pixels is refused from its header: these 8 MiB
    // would not hold its decoded pixels.
    const hostile::AllocationLimit limit(8);
    for (const auto& refused : cases) {
        shown.Started.Dialogs.Files.push_back(shown.Home.File(QString::fromLatin1(refused.Name)));
        shown.Editor.ImportPicture();
        QCOMPARE(shown.Started.Dialogs.Asked.size(), std::size_t(1));
        const std::string text = shown.Started.Dialogs.Asked.back().Text;
        QVERIFY2(text.find(refused.Size) != std::string::npos, text.c_str());
        QVERIFY(text.find("820 x 620") != std::string::npos);
        QVERIFY(text.find("800 x 600") != std::string::npos);
        QVERIFY(SamePixels(shown.Editor.BorderPicture(), before));
        QCOMPARE(shown.Editor.FileLabel()->text(), QStringLiteral("File: -"));
        shown.Started.Dialogs.Asked.clear();
    }
}

// An 800 x 600 picture is placed at a 10-pixel margin inside the 820 x 620 border, so source pixel
// (0,0) lands at (10,10). The opaque colour (200,100,50) reads back as 0xC86432. The same colour
// with alpha 0 at (1,0) reads back as 0, so a transparent pixel keeps none of its colour. Shown()
// carries the opaque alpha 0xFF.
void BorderEditorTest::screenSizedPngIsPlacedAtTheMargin() {
    ShownEditor shown;
    QVERIFY(shown.Started.Started);
    QImage screen(800, 600, QImage::Format_ARGB32);
    screen.fill(qRgba(0, 0, 0, 0));
    screen.setPixel(0, 0, qRgba(200, 100, 50, 255));
    screen.setPixel(1, 0, qRgba(200, 100, 50, 0));
    const QString path = shown.Home.File(QStringLiteral("screen.png"));
    QVERIFY(screen.save(path));
    shown.Started.Dialogs.Files.push_back(path);
    shown.Editor.ImportPicture();
    QVERIFY(shown.Started.Dialogs.Asked.empty());
    QCOMPARE(shown.Editor.BorderPicture().Pixel(10, 10), 0xC86432u);
    QCOMPARE(shown.Editor.BorderPicture().Pixel(11, 10), 0u);
    QCOMPARE(shown.Editor.FileLabel()->text(), QStringLiteral("File : ") + path);
    // A recorded file survives hiding and showing again.
    shown.Editor.close();
    shown.Editor.show();
    QCOMPARE(shown.Editor.BorderPicture().Pixel(10, 10), 0xC86432u);
    QCOMPARE(shown.Editor.Shown().Pixel(10, 10), 0xFFC86432u);
}

// The project border is checked to be non-transparent first, so that the round trip compares real
// pixels. The saved file must decode with a clean header, one direction and ten frames, and
// rebuilt through the game palette it must match the editor's picture exactly.
void BorderEditorTest::saveWritesTenFramesAndRestoresTheControls() {
    ShownEditor shown;
    QVERIFY(shown.Started.Started);
    QVERIFY(!AllTransparent(shown.Editor.BorderPicture()));
    const QString path = shown.Home.File(QStringLiteral("800BorderFrame.dc6"));
    shown.Started.Dialogs.Files.push_back(path);
    shown.Editor.SaveSprite();
    QVERIFY(shown.Started.Dialogs.Asked.empty());
    Dc6Decoder saved;
    QVERIFY(saved.LoadFromFile(path.toStdString()));
    QVERIFY(saved.HeaderStatus().Empty());
    QCOMPARE(saved.Directions(), 1u);
    QCOMPARE(saved.FramesPerDirection(), 10u);
    Bitmap32 reopened;
    QVERIFY(BorderFromSprite(saved, shown.Started.Engine().GamePalette(), reopened));
    QVERIFY(SamePixels(reopened, shown.Editor.BorderPicture()));
    QVERIFY(ControlsRestored(shown.Editor));
}

// The scripted path sits in folders that do not exist. The single prompt must hold both the full
// path and the system's error text, no file may appear, and the controls must come back as after a
// successful save.
void BorderEditorTest::failedSaveNamesFileAndReason() {
    ShownEditor shown;
    QVERIFY(shown.Started.Started);
    const QString path = shown.Home.File(QStringLiteral("missing/folder/border.dc6"));
    shown.Started.Dialogs.Files.push_back(path);
    shown.Editor.SaveSprite();
    QCOMPARE(shown.Started.Dialogs.Asked.size(), std::size_t(1));
    const std::string text = shown.Started.Dialogs.Asked.back().Text;
    QVERIFY2(text.find(path.toStdString()) != std::string::npos, text.c_str());
    QVERIFY2(text.find("No such file or directory") != std::string::npos, text.c_str());
    QVERIFY(!QFile::exists(path));
    QVERIFY(ControlsRestored(shown.Editor));
}

// This sprite has one direction and nine 2 x 2 frames, one short of the ten that saving writes. It
// is refused under the title "DC6 Error" with the fixed text, and no file name is recorded.
void BorderEditorTest::fewFramesSpriteIsRefused() {
    ShownEditor shown;
    QVERIFY(shown.Started.Started);
    const Bitmap32 before = shown.Editor.BorderPicture();
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    for (int f = 0; f < 9; ++f)
        sprite.InsertFrames(ByteMap(2, 2, 5), f, 1);
    const QString path = shown.Home.File(QStringLiteral("nine.dc6"));
    sprite.SaveToFile(path.toStdString(), false);
    shown.Started.Dialogs.Files.push_back(path);
    shown.Editor.OpenSprite();
    QCOMPARE(shown.Started.Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(shown.Started.Dialogs.Asked.back().Title, std::string("DC6 Error"));
    QCOMPARE(shown.Started.Dialogs.Asked.back().Text, std::string(BorderFewFramesText));
    QVERIFY(SamePixels(shown.Editor.BorderPicture(), before));
    QVERIFY(shown.Editor.FileName().isEmpty());
}

// The built-in Border.dc6 cut by its last 200 bytes must be refused. Only the message's start is
// fixed, the path plus " is not a sound DC6 sprite: ", so the fault named after it may vary.
void BorderEditorTest::damagedSpriteIsRefusedNamingFileAndFault() {
    ShownEditor shown;
    QVERIFY(shown.Started.Started);
    const Bitmap32 before = shown.Editor.BorderPicture();
    const std::span<const uint8_t> border = ResourceBytes("Border.dc6");
    const QString path = shown.Home.File(QStringLiteral("cut.dc6"));
    shown.Home.WriteFile(
        QStringLiteral("cut.dc6"),
        QByteArray(reinterpret_cast<const char*>(border.data()), qsizetype(border.size() - 200)));
    shown.Started.Dialogs.Files.push_back(path);
    shown.Editor.OpenSprite();
    QCOMPARE(shown.Started.Dialogs.Asked.size(), std::size_t(1));
    const std::string text = shown.Started.Dialogs.Asked.back().Text;
    QVERIFY2(text.starts_with(FromQ(path) + " is not a sound DC6 sprite: "), text.c_str());
    QVERIFY(SamePixels(shown.Editor.BorderPicture(), before));
    QVERIFY(shown.Editor.FileName().isEmpty());
}

void BorderEditorTest::mainWindowHidesWhileTheEditorShows() {
    TestHome home;
    home.WriteOptions(ScreenOptions());
    StartedWindow started(home);
    QVERIFY(started.Started);
    MainWindow& window = *started.Window;
    BorderEditor& editor = *window.BorderEditorWindow();
    QVERIFY(window.isVisible());
    editor.show();
    // QTRY_VERIFY polls because the main window hides some time after the editor shows, not during
    // show().
    QTRY_VERIFY(!window.isVisible());
    editor.BackButton()->click();
    QVERIFY(!editor.isVisible());
    QVERIFY(window.isVisible());
    // Leaving with Back empties the picture. The close() and show() in
    // screenSizedPngIsPlacedAtTheMargin keep an imported picture.
    QVERIFY(editor.BorderPicture().Empty());
    // The pointer over the view drives the labels; it is clamped to the picture.
    editor.show();
    // 900 is clamped down to 820, the picture's width, and -5 is clamped up to 0.
    editor.OnPointerMoved(900, -5);
    QCOMPARE(editor.XLabel()->text(), QStringLiteral("X: 820"));
    QCOMPARE(editor.YLabel()->text(), QStringLiteral("Y: 0"));
    editor.close();
    QVERIFY(window.isVisible());
}

// Because the editor opens modally, trigger() returns only once the editor is closed, so every
// check has to run from a timer inside the modal loop. The timer fires every 20 ms and records
// whether the active modal widget is a BorderEditor and whether the main window is hidden. Once
// both hold, or after 10 seconds, it closes the editor so that trigger() can return. The last
// check then sees the main window shown again.
void BorderEditorTest::toolsBorderOpensTheEditorModally() {
    TestHome home;
    home.WriteOptions(ScreenOptions());
    StartedWindow started(home);
    QVERIFY(started.Started);
    MainWindow& window = *started.Window;
    QCOMPARE(window.Actions().Border->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    bool modal = false, mainHidden = false;
    // The main window hides on a short timer after the editor shows: watch for it rather
    // than guess how long a slow machine takes.
    QElapsedTimer clock;
    clock.start();
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, [&] {
        auto* editor = qobject_cast<BorderEditor*>(QApplication::activeModalWidget());
        modal = editor != nullptr;
        mainHidden = !window.isVisible();
        if ((modal && mainHidden) || clock.elapsed() > 10000) {
            watch.stop();
            if (editor) editor->close();
        }
    });
    watch.start();
    window.Actions().Border->trigger();
    QVERIFY(modal);
    QVERIFY(mainHidden);
    QVERIFY(window.isVisible());
}

// A BMP cannot hold alpha, so its transparent pixels are written black, while the PNG writes them
// with alpha 0. The template has white at (0,0) and at the centre (400,300). Imported back, the
// whole picture, white marks included, must come out as zero pixels, and the file is recorded.
void BorderEditorTest::exportedTemplateImportsAsTransparent() {
    ShownEditor shown;
    QVERIFY(shown.Started.Started);
    struct Case {
        const char* Name;
        QRgb Transparent; // how a transparent pixel is written
    } cases[] = {{"template.bmp", qRgb(0, 0, 0)}, {"template.png", qRgba(0, 0, 0, 0)}};
    for (const Case& c : cases) {
        const QString path = shown.Home.File(QString::fromLatin1(c.Name));
        shown.Started.Dialogs.Files.push_back(path);
        shown.Editor.ExportTemplate();
        QImage written(path);
        QCOMPARE(written.size(), QSize(820, 620));
        QCOMPARE(written.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(written.pixel(400, 300), qRgb(255, 255, 255));
        QCOMPARE(written.pixel(100, 100), c.Transparent);
        shown.Started.Dialogs.Files.push_back(path);
        shown.Editor.ImportPicture();
        QVERIFY(shown.Started.Dialogs.Asked.empty());
        QVERIFY(AllTransparent(shown.Editor.BorderPicture()));
        QCOMPARE(shown.Editor.FileLabel()->text(), QStringLiteral("File : ") + path);
    }
    shown.Editor.close();
}

// A sprite dropped opens as "Open Dc6..." opens it, a picture imports as "Import Bmp" does,
// refusals included; other files are not taken.
void BorderEditorTest::droppedFilesLoadAsTheMenuCommandsLoadThem() {
    // The sprite is first saved from the project border, under an upper-case extension that the
    // drop must still recognise. Each file is loaded once through its menu command and once by
    // dropping it, both times starting from the project border. The drop must be accepted and give
    // the same pixels and the same number of prompts. When nothing was asked, the file name must
    // be recorded; otherwise the first prompt's text must match. small.bmp is refused both ways,
    // yet its drop still counts as accepted.
    ShownEditor shown;
    QVERIFY(shown.Started.Started);
    BorderEditor& editor = shown.Editor;
    ScriptedDialogs& dialogs = shown.Started.Dialogs;
    const QString sprite = shown.Home.File(QStringLiteral("Made.DC6"));
    dialogs.Files.push_back(sprite);
    editor.SaveSprite();
    const QString picture = shown.Home.File(QStringLiteral("screen.png"));
    WriteImage(picture, 800, 600, 0xFF406080);
    const QString small = shown.Home.File(QStringLiteral("small.bmp"));
    WriteImage(small, 640, 480, 0xFF808080);
    shown.Home.WriteFile(QStringLiteral("notes.txt"), "border");
    struct Case {
        QString File;
        std::function<void()> Command;
    };
    const Case cases[] = {
        {sprite, [&] { editor.OpenSprite(); }},
        {picture, [&] { editor.ImportPicture(); }},
        {small, [&] { editor.ImportPicture(); }},
    };
    for (const Case& c : cases) {
        editor.TakeFromProject();
        dialogs.Asked.clear();
        dialogs.Files.push_back(c.File);
        c.Command();
        const Bitmap32 byMenu = editor.BorderPicture();
        const std::vector<PromptRequest> menuAsked = dialogs.Asked;
        editor.TakeFromProject();
        dialogs.Asked.clear();
        QVERIFY2(Drop(editor.View(), *Carrying({QUrl::fromLocalFile(c.File)})), qPrintable(c.File));
        QVERIFY2(SamePixels(editor.BorderPicture(), byMenu), qPrintable(c.File));
        QCOMPARE(dialogs.Asked.size(), menuAsked.size());
        if (menuAsked.empty())
            QCOMPARE(editor.FileName(), c.File);
        else
            QCOMPARE(dialogs.Asked[0].Text, menuAsked[0].Text);
    }
    // A text file is not taken, so Drop reports false.
    QVERIFY(!Drop(editor.View(),
                  *Carrying({QUrl::fromLocalFile(shown.Home.File(QStringLiteral("notes.txt")))})));
}

ORNIVALE_TEST_MAIN(BorderEditorTest)
#include "border_editor_test.moc"
