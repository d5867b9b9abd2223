// Files in every usual way: each chooser starts in the folder of what it chooses, else where
// a file of its kind was last chosen; the quick configuration takes typed and pasted paths
// and names the field whose path is wrong; a table dropped on the window opens as Open opens
// it.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/border_editor.h"
#include "app/document_controller.h"
#include "app/preview_widget.h"
#include "app/quick_configuration.h"
#include "drop_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Each _data slot fills rows that QtTest runs its test slot once for.
class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void tableChoosersStartBesideTheDocumentElseWhereATableWasChosen();
    void quickConfigurationChoosersStartWhereTheirFieldsPoint();
    void borderChoosersRememberTheirKindsFolders();
    void typedAndPastedPathsAreTakenOnOk();
    void aWrongPathIsNamedAndKeepsTheDialogOpen_data();
    void aWrongPathIsNamedAndKeepsTheDialogOpen();
    void aDroppedTableOpensAfterOpensQuestion();
    void onlyOneLocalFileIsTakenFromADrag_data();
    void onlyOneLocalFileIsTakenFromADrag();
};

namespace {

// mkpath also succeeds when the folder is already there; the returned path is absolute.
QString MakeFolder(const TestHome& home, const QString& name) {
    QDir(home.Path()).mkpath(name);
    return QDir(home.File(name)).absolutePath();
}

// Makes a start folder absolute, so starts recorded in different forms compare equal.
QString Folder(const QString& path) {
    return QDir(path).absolutePath();
}

// A home with a working directory "work" and the built-in table, and the folders "other"
// and "mod" with a table each.
void WriteHome(const TestHome& home) {
    // Only the working directory is made; other and mod each get a copy of the built-in table.
    MakeFolder(home, QStringLiteral("work"));
    for (const char* folder : {"other", "mod"}) {
        MakeFolder(home, QString::fromLatin1(folder));
        home.WriteFile(QString::fromLatin1(folder) + QStringLiteral("/Inventory.txt"),
                       TemplateBytes("inventorye"));
    }
    // The options point at work/ with no table, so the first chooser has no table folder to go by.
    home.WriteOptions(QuietOptions("[Settings]\r\nWorking_DIR=work/\r\nWorking_TXT=\r\n"));
}

// Runs the quick configuration from its menu item and drives it once it is up.
void WithQuickConfiguration(StartedWindow& started,
                            const std::function<void(QuickConfigurationDialog&)>& drive) {
    bool driven = false;
    // The timer is set before the menu item runs; the dialog's modal loop fires it, so the lambda
    // finds the dialog already up.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QuickConfigurationDialog*>(QApplication::activeModalWidget());
        // Without the dialog the drive never runs and the check on driven below fails.
        if (!dialog) return;
        drive(*dialog);
        driven = true;
        // A dialog the drive left open would keep the test waiting.
        if (dialog->isVisible()) dialog->reject();
    });
    started.Window->Actions().QuickConfiguration->trigger();
    // Proves the drive really ran inside the dialog.
    QVERIFY(driven);
}

// Finds a field by its object name; null when no field carries it.
QLineEdit* FieldNamed(QuickConfigurationDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

} // namespace

// The six recorded starts come from Open, Save As, New, Open, Open and Save As in that order.
void FilesTest::tableChoosersStartBesideTheDocumentElseWhereATableWasChosen() {
    TestHome home;
    WriteHome(home);
    StartedWindow started(home);
    const MenuActions& actions = started.Window->Actions();
    // Nothing chosen yet and no document file: the working directory.
    started.Dialogs.Files = {home.File("other/Inventory.txt")};
    // The other folder is now the last a table was chosen in, even though nothing opened.
    started.Dialogs.Answers = {PromptButton::No}; // chosen, then not opened
    actions.Open->trigger();
    // The last folder a table was chosen in, for every table chooser.
    started.Dialogs.Files = {std::nullopt};
    actions.SaveAs->trigger();
    started.Dialogs.Answers = {PromptButton::No};
    started.Dialogs.Folders = {std::nullopt};
    actions.New->trigger();
    // A document file: its folder, before the last one chosen.
    started.Dialogs.Files = {home.File("mod/Inventory.txt"), home.File("other/Inventory.txt"),
                             std::nullopt};
    started.Dialogs.Answers = {PromptButton::Yes, PromptButton::No};
    actions.Open->trigger();
    actions.Open->trigger();
    actions.SaveAs->trigger();
    QStringList starts;
    for (const QString& start : started.Dialogs.StartFolders)
        starts << Folder(start);
    const QString work = Folder(home.File("work")), other = Folder(home.File("other")),
                  mod = Folder(home.File("mod"));
    // work first, then other three times as the last chosen folder, then mod twice as the
    // document's folder, still ahead of other chosen later.
    QCOMPARE(starts, (QStringList{work, other, other, other, mod, mod}));
}

void FilesTest::quickConfigurationChoosersStartWhereTheirFieldsPoint() {
    TestHome home;
    WriteHome(home);
    MakeFolder(home, QStringLiteral("pal"));
    // A palette file must exist for the first case's field to point at it.
    home.WriteFile(QStringLiteral("pal/act1.dat"), QByteArray(768, '\0'));
    StartedWindow started(home);
    QuickConfigurationDialog* dialog = started.Window->Document().QuickConfiguration();
    struct Case {
        QString Palette, WorkingDir, Table;
        std::optional<QString> ChosenTable;
        QString PaletteStart, WorkingDirStart, TableStart;
    };
    const QString pal = Folder(home.File("pal")), work = Folder(home.File("work")),
                  mod = Folder(home.File("mod")), other = Folder(home.File("other"));
    const Case cases[] = {
        // Relative paths are read from the program's folder, as the settings read them.
        {"pal/act1.dat", "work/", "mod/Inventory.txt", home.File("other/Inventory.txt"), pal, work,
         mod},
        // Empty fields: the working directory, the folder a table was last chosen in.
        {"", "work/", "", std::nullopt, work, work, other},
        // A field naming what is gone: its folder when that is still there.
        {home.File("pal/gone.dat"), home.File("gone/"), "", std::nullopt, pal, work, other},
    };
    for (const Case& c : cases) {
        dialog->SetFields(c.Palette, c.WorkingDir, c.Table);
        // Each case records only its own three starts.
        started.Dialogs.StartFolders.clear();
        // The palette chooser takes the first file answer and the table chooser the second; the
        // first case's table choice makes other the last table folder for the cases after it.
        started.Dialogs.Files = {std::nullopt, c.ChosenTable};
        // The working directory chooser is cancelled each time.
        started.Dialogs.Folders = {std::nullopt};
        dialog->ChoosePaletteButton()->click();
        dialog->ChooseWorkingDirButton()->click();
        dialog->ChooseTableButton()->click();
        QStringList starts;
        for (const QString& start : started.Dialogs.StartFolders)
            starts << Folder(start);
        QCOMPARE(starts, (QStringList{c.PaletteStart, c.WorkingDirStart, c.TableStart}));
    }
}

void FilesTest::borderChoosersRememberTheirKindsFolders() {
    TestHome home;
    WriteHome(home);
    const QString art = MakeFolder(home, QStringLiteral("art"));
    // The file only has to be there to be chosen; its bytes are not a sprite.
    home.WriteFile(QStringLiteral("art/800BorderFrame.dc6"), QByteArray("not a sprite"));
    StartedWindow started(home);
    BorderEditor* editor = started.Window->BorderEditorWindow();
    started.Dialogs.Answers = {PromptButton::Ok};
    // Open chooses the sprite; Save and Import are cancelled.
    started.Dialogs.Files = {home.File("art/800BorderFrame.dc6"), std::nullopt, std::nullopt};
    editor->OpenSprite();
    editor->SaveSprite();
    editor->ImportPicture();
    QStringList starts;
    for (const QString& start : started.Dialogs.StartFolders)
        starts << Folder(start);
    // Open starts in work, Save in art where a sprite was chosen, Import still in work.
    const QString work = Folder(home.File("work"));
    // Sprites where a sprite was chosen, pictures still in the working directory.
    QCOMPARE(starts, (QStringList{work, art, work}));
}

void FilesTest::typedAndPastedPathsAreTakenOnOk() {
    TestHome home;
    WriteHome(home);
    StartedWindow started(home);
    started.Dialogs.Answers = {PromptButton::No}; // reload later
    WithQuickConfiguration(started, [&](QuickConfigurationDialog& dialog) {
        QLineEdit* table = FieldNamed(dialog, "tableField");
        table->setFocus();
        table->selectAll();
        // Typed key by key as a whole absolute path under the home.
        QTest::keyClicks(table, home.File("mod/Inventory.txt"));
        QLineEdit* folder = FieldNamed(dialog, "workingDirField");
        // The clipboard path carries spaces on both sides, which the saved value must not keep.
        QApplication::clipboard()->setText(QStringLiteral("  ") + home.File("other") +
                                           QStringLiteral("  "));
        folder->setFocus();
        folder->selectAll();
        // Ctrl+V pastes over the selected text.
        QTest::keyClick(folder, Qt::Key_V, Qt::ControlModifier);
        dialog.OkButton()->click();
        QVERIFY(!dialog.isVisible());
    });
    const QByteArray options = home.ReadFile(QStringLiteral("Options.ini"));
    // Both paths are saved relative to the home, with no spaces and no trailing slash.
    QVERIFY2(options.contains("Working_TXT=mod/Inventory.txt\r\n"), options.constData());
    QVERIFY2(options.contains("Working_DIR=other\r\n"), options.constData());
    // After OK the last question asked is titled Update, the one answered No above.
    QCOMPARE(started.Dialogs.Asked.back().Title, std::string("Update"));
}

// Each row names a field by object name, a path relative to the home, and how the refusal must
// begin.
void FilesTest::aWrongPathIsNamedAndKeepsTheDialogOpen_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("named");
    QTest::newRow("no palette") << "paletteField"
                                << "pal/gone.dat"
                                << "Palette file: no such file";
    // A folder given as the palette is refused as a missing file.
    QTest::newRow("a folder as palette") << "paletteField"
                                         << "mod"
                                         << "Palette file: no such file";
    QTest::newRow("no working directory") << "workingDirField"
                                          << "gone/"
                                          << "Working directory: no such folder";
    // A file given as the working directory is refused as a missing folder.
    QTest::newRow("a file as working directory") << "workingDirField"
                                                 << "mod/Inventory.txt"
                                                 << "Working directory: no such folder";
    QTest::newRow("no table") << "tableField"
                              << "mod/gone.txt"
                              << "Inventory.txt location: no such file";
}

void FilesTest::aWrongPathIsNamedAndKeepsTheDialogOpen() {
    QFETCH(QString, field);
    QFETCH(QString, path);
    QFETCH(QString, named);
    TestHome home;
    WriteHome(home);
    // Kept to prove the refused OK writes nothing.
    const QByteArray before = home.ReadFile(QStringLiteral("Options.ini"));
    StartedWindow started(home);
    WithQuickConfiguration(started, [&](QuickConfigurationDialog& dialog) {
        QLineEdit* wrong = dialog.findChild<QLineEdit*>(field);
        wrong->setText(path);
        dialog.OkButton()->click();
        QVERIFY(dialog.isVisible());
        // One error prompt and no other question.
        QCOMPARE(started.Dialogs.Asked.size(), std::size_t(1));
        const PromptRequest& refusal = started.Dialogs.Asked[0];
        QCOMPARE(refusal.Kind, PromptKind::Error);
        QVERIFY2(QString::fromStdString(refusal.Text).startsWith(named), refusal.Text.c_str());
        // The message ends with the absolute form of the relative path typed.
        QVERIFY2(QString::fromStdString(refusal.Text).endsWith(home.File(path)),
                 refusal.Text.c_str());
        // Focus goes back to the wrong field, with all its text selected for retyping.
        QCOMPARE(dialog.focusWidget(), wrong);
        QCOMPARE(wrong->selectedText(), path);
    });
    // Options.ini is unchanged byte for byte.
    QCOMPARE(home.ReadFile(QStringLiteral("Options.ini")), before);
}

// Dropped on the preview, the table reaches the window, which asks as Open asks.
void FilesTest::aDroppedTableOpensAfterOpensQuestion() {
    TestHome home;
    WriteHome(home);
    StartedWindow started(home);
    const QString table = home.File("mod/Inventory.txt");
    // One local file URL, the one case a drag should take.
    const std::unique_ptr<QMimeData> drag = Carrying({QUrl::fromLocalFile(table)});
    started.Dialogs.Answers = {PromptButton::No};
    // The drop is taken even when the question is answered No.
    QVERIFY(Drop(started.Window->Preview(), *drag));
    QVERIFY(started.Dialogs.WasAsked("Confirmation..."));
    // Answered No, the table is not opened.
    QVERIFY(started.Engine().CurrentSettings().TxtFile.empty());
    started.Dialogs.Answers = {PromptButton::Yes};
    // Answered Yes, it opens as Open would: the setting, the document hint and one recent entry.
    QVERIFY(Drop(started.Window->Preview(), *drag));
    QCOMPARE(QString::fromStdString(started.Engine().CurrentSettings().TxtFile), table);
    QVERIFY(started.Window->DocumentHintText().contains(table));
    QCOMPARE(started.Engine().Recent().Count(), 1);
}

void FilesTest::onlyOneLocalFileIsTakenFromADrag_data() {
    QTest::addColumn<QStringList>("urls");
    // Two files, a folder, a missing file, a web address and an empty list; each must be refused.
    QTest::newRow("two tables") << QStringList{"mod/Inventory.txt", "other/Inventory.txt"};
    QTest::newRow("a folder") << QStringList{"mod"};
    QTest::newRow("a missing file") << QStringList{"mod/gone.txt"};
    QTest::newRow("a web address") << QStringList{"https://example.org/Inventory.txt"};
    QTest::newRow("nothing") << QStringList{};
}

void FilesTest::onlyOneLocalFileIsTakenFromADrag() {
    QFETCH(QStringList, urls);
    TestHome home;
    WriteHome(home);
    StartedWindow started(home);
    QList<QUrl> addresses;
    // Web addresses are kept as they are; the other entries become file URLs under the home.
    for (const QString& url : urls)
        addresses << (url.startsWith(QStringLiteral("https:"))
                          ? QUrl(url)
                          : QUrl::fromLocalFile(home.File(url)));
    // The drag is refused without a question being asked.
    QVERIFY(!Drop(started.Window->Preview(), *Carrying(addresses)));
    QVERIFY(started.Dialogs.Asked.empty());
}

ORNIVALE_TEST_MAIN(FilesTest)
#include "files_test.moc"
