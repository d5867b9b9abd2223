// The panel art editor on a started main window showing a mod's expansion stash at 800x600:
// opened from the Tools menu, exporting the picture and its guides, importing a painted
// picture, Draw grid shown, cancelled and applied, undo, Save asking once before it
// replaces the sprite and the preview reading it again, and Back with unsaved changes.

#include "app/text_convert.h"
#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/panel_art_editor.h"
#include "app/preview_widget.h"
#include "engine/panel_art/panel_guides.h"
#include "graphics/dc6_decoder.h"
#include "qtglue/bitmap_image.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// Each test builds a ShownEditor, which writes the options and, if asked, a generated stash sprite
// into a TestHome before the StartedWindow is constructed, then picks the Big Bank Page2 panel and
// opens the editor on it. The tests drive the editor's actions and compare its picture, its shown
// image, its undo texts and the files on disk with numbers worked out from the sprite's layout.
// ScriptedDialogs is scripted through Files, which feeds file requests in order, and Answers,
// which feeds prompts, while Asked records each question, so tests count and clear it between
// steps. BigBank800 is the engine row that the chosen panel has to select for Opened to be true.
constexpr int BigBank800 = 28;

// The stash's four frames, 256 and 64 wide, painted in diagonal bands of the upper palette
// range.
QByteArray StashSprite() {
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    // The frames tile the picture as 256 + 64 = 320 wide and 256 + 176 = 432 high, which is why
    // every picture size checked below is 320 x 432.
    const std::pair<int, int> sizes[] = {{256, 256}, {64, 256}, {256, 176}, {64, 176}};
    for (int k = 0; k < 4; ++k) {
        ByteMap map(sizes[k].first, sizes[k].second);
        for (int y = 0; y < map.Height(); ++y)
            for (int x = 0; x < map.Width(); ++x)
                map.Row(y)[x] = uint8_t(225 + (3 * k + (x + y) / 16) % 31);
        sprite.InsertFrames(map, k, 1);
    }
    const std::vector<uint8_t> bytes = sprite.SaveToStream(false);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The first palette index of color's red, green and blue.
int IndexOf(const Palette& palette, uint32_t color) {
    // Alpha is masked off on both sides, and the lowest matching index wins, so a colour that
    // appears twice in the palette maps to its first entry; -1 means no entry matches.
    for (int i = 0; i < 256; ++i)
        if ((palette[std::size_t(i)] & 0xFFFFFF) == (color & 0xFFFFFF)) return i;
    return -1;
}

// A started main window at 800x600 showing the mod's Big Bank Page2, with the panel art
// editor open on it.
struct ShownEditor {
    TestHome Home;
    StartedWindow Started;
    // The reference binds only after Started is built, so this declaration order of Home, Started
    // and Editor is needed.
    PanelArtEditor& Editor = *Started.Window->PanelArtWindow();
    bool Opened = false;

    // With modSprite the working folder holds the mod's stash, else the art is built in.
    explicit ShownEditor(bool modSprite = true) : Started((Prepare(Home, modSprite), Home)) {
        QComboBox* panels = Started.Window->PanelChooser();
        panels->setCurrentIndex(panels->findText(QStringLiteral("Big Bank Page2")));
        // The && short-circuits, so Open is not called at all when the chooser did not land on the
        // expected row.
        Opened = Started.Engine().SelectedRow() == BigBank800 && Editor.Open();
        Editor.show();
    }
    ~ShownEditor() {
        // Yes is queued before closing so that any unsaved-changes question a test leaves behind
        // is answered rather than left waiting.
        Started.Dialogs.Answers.push_back(PromptButton::Yes);
        Editor.close();
    }
    static void Prepare(const TestHome& home, bool modSprite) {
        // The gfx folder is made even without a mod sprite because Working_DIR points at it and
        // built-in art is saved there.
        QDir(home.Path()).mkpath(QStringLiteral("gfx"));
        if (modSprite) home.WriteFile(QStringLiteral("gfx/TradeStash.dc6"), StashSprite());
        home.WriteOptions(OptionsWithTable(home, QStringLiteral("Inventory.txt"),
                                           TemplateBytes("inventorye"),
                                           "Resolution=1\r\nGame=1\r\n") +
                          "Working_DIR=" + home.File(QStringLiteral("gfx")).toUtf8() + "\r\n");
    }
    const Palette& Colors() { return Started.Engine().GamePalette(); }
    ScriptedDialogs& Dialogs() { return Started.Dialogs; }
    QString Sprite() const { return Home.File(QStringLiteral("gfx/TradeStash.dc6")); }
};

} // namespace

class PanelArtEditorTest : public QObject {
    Q_OBJECT
private slots:
    void toolsPanelArtOpensTheShownPanelModally();
    void thePictureShowsWhereTheGamePutsTheFrames();
    void exportWritesThePictureAndItsGuides();
    void importMatchesColoursIntoThePaletteAsOneUndoStep();
    void aWrongSizedPictureIsRefusedNamingTheSize();
    void drawGridShowsItsResultUntilApplyOrCancel();
    void aClickPicksTheCellToRepeat();
    void saveAsksOnceBeforeReplacingAndThePreviewReadsTheSprite();
    void builtInArtIsSavedUnderTheGameFilesName();
    void backWithUnsavedChangesAsksFirst();
};

void PanelArtEditorTest::toolsPanelArtOpensTheShownPanelModally() {
    ShownEditor shown;
    QVERIFY(shown.Opened);
    shown.Editor.close();
    MainWindow& window = *shown.Started.Window;
    // The Tools action is checked for the Ctrl+P shortcut and its menu text before it is
    // triggered.
    QCOMPARE(window.Actions().PanelArt->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(window.Actions().PanelArt->text(), QStringLiteral("&Panel art..."));
    bool modal = false;
    QString file;
    QElapsedTimer clock;
    clock.start();
    // trigger() does not return until the modal editor closes, so this timer runs inside the modal
    // loop every 20 ms, reads the file label and closes the editor; after 10 seconds it stops,
    // leaving modal false instead of hanging.
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, [&] {
        auto* editor = qobject_cast<PanelArtEditor*>(QApplication::activeModalWidget());
        if (!editor && clock.elapsed() < 10000) return;
        watch.stop();
        modal = editor != nullptr;
        if (!editor) return;
        file = editor->FileLabel()->text();
        editor->close();
    });
    watch.start();
    window.Actions().PanelArt->trigger();
    QVERIFY(modal);
    QCOMPARE(file, QStringLiteral("File: ") + shown.Sprite());
    QVERIFY(window.isVisible());
}

void PanelArtEditorTest::thePictureShowsWhereTheGamePutsTheFrames() {
    ShownEditor shown;
    QVERIFY(shown.Opened);
    const PanelArt& art = shown.Editor.Art();
    // The origin is the panel's top-left on screen, so table coordinates become picture ones by
    // subtracting 80 and 61.
    QCOMPARE(art.Layout.Origin, (Point{80, 61}));
    QCOMPARE(shown.Editor.Picture().Width(), 320);
    QCOMPARE(shown.Editor.Picture().Height(), 432);
    // Frame 1 starts at 256,0 in bands three colours on from frame 0's.
    QCOMPARE(shown.Editor.Picture().At(256, 0), 228);
    QCOMPARE(shown.Editor.Shown().Pixel(256, 40) & 0xFFFFFFu,
             shown.Colors()[std::size_t(shown.Editor.Picture().At(256, 40))] & 0xFFFFFFu);
    // The grid's left frame (the table's 154 at 800x600 is 74 here) shows with the guides.
    QCOMPARE(shown.Editor.Shown().Pixel(73, 150), PanelGuideColor);
    shown.Editor.GuidesSwitch()->setChecked(false);
    QVERIFY(shown.Editor.Shown().Pixel(73, 150) != PanelGuideColor);
    shown.Editor.FramesSwitch()->setChecked(true);
    // Column 255 is frame 0's last, where the frame boxes are drawn once they are switched on.
    QCOMPARE(shown.Editor.Shown().Pixel(255, 100), PanelFrameBoxColor);
    shown.Editor.ZoomChooser()->setValue(3);
    // At zoom 3 the view is 320 * 3 by 432 * 3.
    QCOMPARE(shown.Editor.View()->size(), QSize(960, 1296));
    shown.Editor.ZoomChooser()->setValue(8);
    QCOMPARE(shown.Editor.View()->Scale(), 8);
}

void PanelArtEditorTest::exportWritesThePictureAndItsGuides() {
    ShownEditor shown;
    QVERIFY(shown.Opened);
    const QString picture = shown.Home.File(QStringLiteral("stash.png"));
    const QString guides = shown.Home.File(QStringLiteral("guides.png"));
    // The two file requests consume these paths in order: the picture first, then the guides.
    shown.Dialogs().Files = {picture, guides};
    shown.Editor.ExportPicture();
    shown.Editor.ExportGuides();
    QVERIFY(shown.Dialogs().Asked.empty());
    QCOMPARE(shown.Dialogs().FileRequests.front().DefaultName, QStringLiteral("TradeStash.png"));
    const QImage written(picture);
    QCOMPARE(written.size(), QSize(320, 432));
    QCOMPARE(written.pixel(300, 400) & 0xFFFFFFu,
             shown.Colors()[std::size_t(shown.Editor.Picture().At(300, 400))] & 0xFFFFFFu);
    // The exported picture is fully opaque, while the guides image is transparent wherever no mark
    // is drawn.
    QCOMPARE(qAlpha(written.pixel(300, 400)), 255);
    const QImage marks(guides);
    QCOMPARE(marks.size(), QSize(320, 432));
    QCOMPARE(marks.pixel(73, 150), PanelGuideColor);
    QCOMPARE(qAlpha(marks.pixel(80, 90)), 0);
    // Exporting leaves the editor unmodified.
    QVERIFY(!shown.Editor.IsModified());
}

void PanelArtEditorTest::importMatchesColoursIntoThePaletteAsOneUndoStep() {
    ShownEditor shown;
    QVERIFY(shown.Opened);
    const IndexedPicture opened = shown.Editor.Picture();
    const QString path = shown.Home.File(QStringLiteral("painted.png"));
    QImage painted(320, 432, QImage::Format_ARGB32);
    painted.fill(QColor::fromRgba(0xFF000000 | shown.Colors()[240]));
    // A near miss of colour 240 and a hole of alpha 0.
    painted.setPixel(10, 10, (0xFF000000 | shown.Colors()[240]) ^ 0x010101);
    painted.setPixel(11, 10, qRgba(200, 100, 50, 0));
    QVERIFY(painted.save(path));
    struct Case {
        int Mode;
        bool InReach; // whether index 240 may be used
    };
    // Mode 0 lets the match use index 240; mode 2 keeps matches at or below 32, so the near miss
    // must land on some other index. Each pass imports once, giving two undo steps.
    for (const Case& c : {Case{0, true}, Case{2, false}}) {
        shown.Editor.PaletteModeChooser()->button(c.Mode)->click();
        shown.Dialogs().Files = {path};
        shown.Editor.ImportPicture();
        QVERIFY(shown.Dialogs().Asked.empty());
        const int matched = shown.Editor.Picture().At(10, 10);
        // The expected index is IndexOf colour 240, not 240 itself, because the same colour may
        // sit earlier in the palette.
        QCOMPARE(matched == IndexOf(shown.Colors(), shown.Colors()[240]), c.InReach);
        QVERIFY(matched <= (c.InReach ? 255 : 32));
        QCOMPARE(shown.Editor.Picture().At(11, 10), IndexedPicture::Transparent);
    }
    // What was imported shows.
    QCOMPARE(shown.Editor.Shown().Pixel(300, 300) & 0xFFFFFFu,
             shown.Colors()[std::size_t(shown.Editor.Picture().At(300, 300))] & 0xFFFFFFu);
    QVERIFY(shown.Editor.IsModified());
    QCOMPARE(shown.Editor.UndoAction()->text(), QStringLiteral("&Undo Import picture"));
    // Two Undos are needed because each of the two imports made its own step.
    shown.Editor.Undo();
    shown.Editor.Undo();
    QVERIFY(shown.Editor.Picture() == opened);
    QVERIFY(!shown.Editor.IsModified());
    QVERIFY(!shown.Editor.UndoAction()->isEnabled());
    shown.Editor.Redo();
    // Redo restores the mode-0 import, where the fill colour matched exactly.
    QCOMPARE(shown.Editor.Picture().At(300, 300), IndexOf(shown.Colors(), shown.Colors()[240]));
}

void PanelArtEditorTest::aWrongSizedPictureIsRefusedNamingTheSize() {
    ShownEditor shown;
    QVERIFY(shown.Opened);
    const IndexedPicture opened = shown.Editor.Picture();
    // The second size holds the same pixels as 320 x 432 but transposed, so it is refused as well.
    for (QSize size : {QSize(820, 620), QSize(432, 320)}) {
        const QString path = shown.Home.File(QStringLiteral("wrong.png"));
        QImage wrong(size, QImage::Format_ARGB32);
        wrong.fill(0xFF808080);
        QVERIFY(wrong.save(path));
        shown.Dialogs().Files = {path};
        shown.Editor.ImportPicture();
        QCOMPARE(shown.Dialogs().Asked.size(), std::size_t(1));
        const std::string text = shown.Dialogs().Asked.back().Text;
        QVERIFY2(
            text.find(
                QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString()) !=
                std::string::npos,
            text.c_str());
        // The message names both the refused size and the size the picture needs.
        QVERIFY2(text.find("320 x 432") != std::string::npos, text.c_str());
        QVERIFY(shown.Editor.Picture() == opened);
        // A refused import adds no undo step.
        QVERIFY(!shown.Editor.UndoAction()->isEnabled());
        shown.Dialogs().Asked.clear();
    }
}

// The table's stash grid, 6 x 8 at 154,142, becomes 10 x 10 at 95,170: at 74,81 and 15,109
// in the picture.
void PanelArtEditorTest::drawGridShowsItsResultUntilApplyOrCancel() {
    ShownEditor shown;
    QVERIFY(shown.Opened);
    EditorCore& engine = shown.Started.Engine();
    // The main part becomes 10 x 10 and the grid moves to 95,170, which is 15,109 in the picture.
    engine.SetPartSize(BigBank800, PartKind::main, SizeAxis::Width, 10);
    engine.SetPartSize(BigBank800, PartKind::main, SizeAxis::Height, 10);
    engine.SetPartValue(BigBank800, PartKind::grid, Edge::Left, 95);
    engine.SetPartValue(BigBank800, PartKind::grid, Edge::Top, 170);
    const IndexedPicture opened = shown.Editor.Picture();
    PanelArtEditor& editor = shown.Editor;
    editor.StartDrawGrid();
    QVERIFY(editor.DrawingGrid());
    QCOMPARE(editor.GridPlan().Old, (PanelGrid{74, 81, 6, 8, 29, 29}));
    QCOMPARE(editor.GridPlan().New, (PanelGrid{15, 109, 10, 10, 29, 29}));
    // 313 is 81 + 8 * 29, the old grid's bottom, and 45 is 74 - 29.
    QCOMPARE(editor.GridPlan().Fill, (PixelBounds{45, 81, 74, 313}));
    // While Draw grid is shown, the result lives only in DrawnGrid: the picture and the undo stack
    // stay as they were until Apply.
    QVERIFY(editor.DrawnGrid() == RepaintGrid(opened, editor.GridPlan()));
    QVERIFY(editor.Picture() == opened);
    QVERIFY(!editor.UndoAction()->isEnabled());
    // The result shows: the new grid's last cell repeats the old grid's first.
    QCOMPARE(editor.Shown().Pixel(15 + 9 * 29 + 5, 109 + 9 * 29 + 5) & 0xFFFFFFu,
             shown.Colors()[std::size_t(opened.At(74 + 5, 81 + 5))] & 0xFFFFFFu);
    editor.CancelButton()->click();
    QVERIFY(!editor.DrawingGrid());
    QVERIFY(editor.Picture() == opened);
    QVERIFY(!editor.IsModified());

    editor.StartDrawGrid();
    editor.CellColumn()->setValue(2);
    editor.CellRow()->setValue(3);
    // With 10 in field 2, the third bound falls from 74 to 55, which is 45 + 10.
    editor.FillField(2)->setValue(10);
    QCOMPARE(editor.GridPlan().CellColumn, 2);
    QCOMPARE(editor.GridPlan().Fill, (PixelBounds{45, 81, 55, 313}));
    const IndexedPicture drawn = editor.DrawnGrid();
    QVERIFY(drawn == RepaintGrid(opened, editor.GridPlan()));
    // A fill that leaves the picture cannot be applied.
    editor.FillField(0)->setValue(315);
    QVERIFY(!editor.ApplyButton()->isEnabled());
    editor.FillField(0)->setValue(45);
    QVERIFY(editor.ApplyButton()->isEnabled());
    editor.ApplyButton()->click();
    QVERIFY(!editor.DrawingGrid());
    QVERIFY(editor.Picture() == drawn);
    QVERIFY(editor.IsModified());
    QCOMPARE(editor.UndoAction()->text(), QStringLiteral("&Undo Draw grid"));
    editor.Undo();
    QVERIFY(editor.Picture() == opened);
    QCOMPARE(editor.RedoAction()->text(), QStringLiteral("&Redo Draw grid"));
}

void PanelArtEditorTest::aClickPicksTheCellToRepeat() {
    ShownEditor shown;
    QVERIFY(shown.Opened);
    PanelArtEditor& editor = shown.Editor;
    // At zoom 2 each picture pixel covers 2 view pixels, so the clicks below double picture
    // coordinates.
    editor.ZoomChooser()->setValue(2);
    editor.StartDrawGrid();
    // Cell 4,6 of the old grid holds 74 + 4 * 29 + 3, 81 + 6 * 29 + 3.
    QTest::mouseClick(editor.View(), Qt::LeftButton, {}, QPoint(2 * 193, 2 * 258));
    QCOMPARE(editor.CellColumn()->value(), 4);
    QCOMPARE(editor.CellRow()->value(), 6);
    QCOMPARE(editor.GridPlan().CellRow, 6);
    // Outside the old grid a click picks nothing.
    QTest::mouseClick(editor.View(), Qt::LeftButton, {}, QPoint(2 * 10, 2 * 10));
    QCOMPARE(editor.CellColumn()->value(), 4);
    editor.CancelDrawGrid();
}

void PanelArtEditorTest::saveAsksOnceBeforeReplacingAndThePreviewReadsTheSprite() {
    ShownEditor shown;
    QVERIFY(shown.Opened);
    PanelArtEditor& editor = shown.Editor;
    const QByteArray before = shown.Home.ReadFile(QStringLiteral("gfx/TradeStash.dc6"));
    const QString path = shown.Home.File(QStringLiteral("painted.png"));
    // The current picture is rendered through the palette and its top 40 rows are painted with
    // colour 250, so importing it changes only those rows.
    QImage painted = ImageOfBitmap(ColorsOf(editor.Picture(), shown.Colors()));
    QPainter(&painted).fillRect(0, 0, 320, 40, QColor::fromRgb(shown.Colors()[250]));
    QVERIFY(painted.save(path));
    editor.PaletteModeChooser()->button(0)->click();
    shown.Dialogs().Files = {path};
    editor.ImportPicture();
    const int index = editor.Picture().At(5, 5);
    QCOMPARE(index, IndexOf(shown.Colors(), shown.Colors()[250]));

    // Answering No leaves the file byte for byte as it was and keeps the editor modified.
    shown.Dialogs().Answers = {PromptButton::No};
    editor.Save();
    QCOMPARE(shown.Dialogs().Asked.size(), std::size_t(1));
    QVERIFY(shown.Dialogs().Asked.back().Text.find(FromQ(shown.Sprite())) != std::string::npos);
    QCOMPARE(shown.Home.ReadFile(QStringLiteral("gfx/TradeStash.dc6")), before);
    QVERIFY(editor.IsModified());

    shown.Dialogs().Answers = {PromptButton::Yes};
    editor.Save();
    QVERIFY(!editor.IsModified());
    Dc6Decoder saved;
    QVERIFY(saved.LoadFromFile(FromQ(shown.Sprite())));
    // The saved sprite keeps four frames with the sizes of the generated one, and pixel 5,5 falls
    // in frame 0.
    QCOMPARE(saved.FramesPerDirection(), 4u);
    QCOMPARE(saved.FrameWidth(0, 1), 64u);
    QCOMPARE(saved.FrameHeight(0, 2), 176u);
    QCOMPARE(int(saved.FrameMap(0, 0).Value(5, 5)), index);
    // The preview reads the graphics again: the panel shows the new top rows.
    EditorCore& engine = shown.Started.Engine();
    engine.SetPanelLayer(true);
    engine.DrawPreview();
    // The panel is drawn at the origin 80,61, so its pixel 85,66 shows picture pixel 5,5.
    QCOMPARE(engine.Layers().PanelSurface.Pixel(80 + 5, 61 + 5) & 0xFFFFFFu,
             shown.Colors()[std::size_t(index)] & 0xFFFFFFu);
    // Asked once: the next Save replaces the file without a question.
    const QByteArray first = shown.Home.ReadFile(QStringLiteral("gfx/TradeStash.dc6"));
    shown.Dialogs().Asked.clear();
    // Applying a Draw grid straight away is enough to modify the picture again for the second
    // Save.
    editor.StartDrawGrid();
    editor.ApplyButton()->click();
    QVERIFY(editor.IsModified());
    editor.Save();
    QVERIFY(shown.Dialogs().Asked.empty());
    QVERIFY(shown.Home.ReadFile(QStringLiteral("gfx/TradeStash.dc6")) != first);
    QVERIFY(!editor.IsModified());
}

void PanelArtEditorTest::builtInArtIsSavedUnderTheGameFilesName() {
    ShownEditor shown(false);
    QVERIFY(shown.Opened);
    // With no mod sprite the art has no source file but is saved to TradeStash.dc6 in the working
    // folder.
    QCOMPARE(shown.Editor.Art().SourceFile, std::string());
    QCOMPARE(shown.Editor.FileLabel()->text(), QStringLiteral("File: the built-in Trade2.dc6"));
    QCOMPARE(shown.Editor.Art().SaveFile, FromQ(shown.Sprite()));
    const auto* saveLabel = shown.Editor.findChild<QLabel*>(QStringLiteral("saveLabel"));
    QCOMPARE(saveLabel->text(), QStringLiteral("Save: TradeStash.dc6 in the working directory"));
    const std::size_t fromFiles = shown.Started.Engine().Origins().FromFiles.size();
    shown.Editor.Save();
    QVERIFY(shown.Dialogs().Asked.empty());
    QVERIFY(QFile::exists(shown.Sprite()));
    // The save adds one graphics origin read from files, and the main window's label shows the new
    // count.
    QCOMPARE(shown.Started.Engine().Origins().FromFiles.size(), fromFiles + 1);
    QVERIFY(shown.Started.Window->GraphicsOriginsLabel()->text().contains(
        QStringLiteral("%1 from files").arg(fromFiles + 1)));
    // Opened again, the art is the file's and shows as before.
    const IndexedPicture saved = shown.Editor.Picture();
    // Opening again reads the file just saved, which must hold the same picture.
    QVERIFY(shown.Editor.Open());
    QCOMPARE(shown.Editor.Art().SourceFile, FromQ(shown.Sprite()));
    QVERIFY(shown.Editor.Picture() == saved);
}

void PanelArtEditorTest::backWithUnsavedChangesAsksFirst() {
    ShownEditor shown;
    QVERIFY(shown.Opened);
    PanelArtEditor& editor = shown.Editor;
    // Nothing changed: Back closes without a question.
    editor.reject();
    QVERIFY(!editor.isVisible());
    QVERIFY(shown.Dialogs().Asked.empty());
    QVERIFY(editor.Open());
    editor.show();
    editor.StartDrawGrid();
    editor.ApplyButton()->click();
    // Answering No keeps the editor open with its applied change.
    shown.Dialogs().Answers = {PromptButton::No};
    editor.reject();
    QCOMPARE(shown.Dialogs().Asked.size(), std::size_t(1));
    QVERIFY(editor.isVisible());
    // A Draw grid shown is dropped by Back; the question still guards the applied one.
    editor.StartDrawGrid();
    shown.Dialogs().Answers = {PromptButton::Yes};
    editor.reject();
    QVERIFY(!editor.DrawingGrid());
    QCOMPARE(shown.Dialogs().Asked.size(), std::size_t(2));
    QVERIFY(!editor.isVisible());
}

ORNIVALE_TEST_MAIN(PanelArtEditorTest)
#include "panel_art_editor_test.moc"
