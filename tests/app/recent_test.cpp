// Recent configurations in the "File" menu and the quick configuration dialog.

#include "app_test_registry.h"
#include "app_test_support.h"

#include "app/document_controller.h"
#include "app/quick_configuration.h"
#include "app/recent_menu_item.h"
#include "engine/settings/resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>
#include <filesystem>
#include <functional>

namespace {

// A home whose Options.ini opens start.txt and lists the given tables (each written as a copy
// of the compiled-in expansion table) as recent entries in the home folder, no palette.
QByteArray RecentOptions(const TestHome& home, const QStringList& tables) {
    // Builds one [Recent] block of four keys per table, indexed from 0. For {"a.txt", "b.txt"}
    // that gives RecentTxt0/RecentDir0/RecentPlt0/RecentTim0 and then the same four keys with
    // index 1. Each palette key is empty and each time reads "when n".
    QByteArray recent = "[Recent]\r\n";
    for (qsizetype n = 0; n < tables.size(); ++n) {
        // The table is written before it is listed, so every entry names a file that exists and
        // loads.
        home.WriteFile(tables[n], TemplateBytes("inventorye"));
        const QByteArray index = QByteArray::number(n);
        recent += "RecentTxt" + index + "=" + home.File(tables[n]).toUtf8() + "\r\nRecentDir" +
                  index + "=" + home.Path().toUtf8() + "\r\nRecentPlt" + index + "=\r\nRecentTim" +
                  index + "=when " + index + "\r\n";
    }
    // start.txt is the configuration in force at start and is not itself one of the recent
    // entries.
    home.WriteFile(QStringLiteral("start.txt"), TemplateBytes("inventorye"));
    // [Settings] comes before [Recent] with an empty Working_DIR, so start.txt is looked up in the
    // home folder.
    return QuietOptions("[Settings]\r\nWorking_TXT=start.txt\r\nWorking_DIR=\r\n" + recent);
}

// Writes name in home, creating its folders first.
void WriteNested(const TestHome& home, const QString& name, const QByteArray& bytes) {
    // mkpath takes the folder part of name relative to the home: "mod/pal.dat" creates "mod", and
    // a bare name gives ".", which already exists.
    QDir(home.Path()).mkpath(QFileInfo(name).path());
    home.WriteFile(name, bytes);
}

// Keeps only the file names of entries that are not Empty, in list order, so comparisons do not
// depend on the temporary home's path.
QStringList ListedTables(EditorCore& engine) {
    QStringList tables;
    for (const RecentEntry& entry : engine.Recent().Entries())
        if (!entry.Empty) tables << QFileInfo(QString::fromStdString(entry.Txt)).fileName();
    return tables;
}

// Runs action, whose handler shows the quick configuration modally, and drives the dialog
// with drive once it is up.
void WithQuickConfiguration(QAction* action,
                            const std::function<void(QuickConfigurationDialog&)>& drive) {
    // The timer is queued before trigger because trigger does not return until the modal dialog
    // closes. The callback then runs inside the dialog's event loop. If no dialog came up, driven
    // stays false and the check after trigger fails. A QVERIFY inside the lambda leaves only the
    // lambda.
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QuickConfigurationDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        drive(*dialog);
        driven = true;
    });
    action->trigger();
    QVERIFY(driven);
}

} // namespace

// Each slot builds its own TestHome and window, so no slot depends on files or state left by
// another.
class RecentTest : public QObject {
    Q_OBJECT
private slots:
    void threeEntriesGiveASeparatorAndCtrlOneToThree();
    void withoutEntriesTheFileMenuEndsAtQuit();
    void entriesNamingTheSameFilesShowOnce();
    void anItemShowsFourLabelledLinesWithShortenedPaths();
    void aRecentItemSwitchesTheConfigurationAndReorders();
    void aRecentItemWhoseTableCannotBeLoadedKeepsTheProgramRunning();
    void quickConfigurationOkWritesTheThreeKeysAndNoChangesNothing();
    void quickConfigurationReloadPutsThePreviousConfigurationFirst();
    void exportWritesBothTemplatesAndReportsAFailure();
    void clearButtonsEmptyThePaletteAndPutTheProgramsPathsBack();
    void aWorkingDirectoryInAGameTreeOffersItsPalette();
    void modArtInTheBuiltInPaletteIsNotedInTheStatusBar();
};

// The File menu must end with Quit, a separator and then the three entries. With Quit at index q,
// the separator is at q+1, the entries are at q+2 to q+4, and the size is q+5.
void RecentTest::threeEntriesGiveASeparatorAndCtrlOneToThree() {
    TestHome home;
    home.WriteOptions(RecentOptions(home, {"a.txt", "b.txt", "c.txt"}));
    StartedWindow started(home);
    QVERIFY(started.Started);
    const QList<QAction*> items = started.Window->FileMenu()->actions();
    const qsizetype quit = items.indexOf(started.Window->Actions().Quit);
    QCOMPARE(items.size(), quit + 5);
    QVERIFY(items[quit + 1]->isSeparator());
    const auto& recent = started.Window->Document().RecentActions();
    QCOMPARE(int(recent.size()), 3);
    const QStringList tables = {"a.txt", "b.txt", "c.txt"};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(items[quit + 2 + k], recent[std::size_t(k)]);
        // Qt::Key_1 + k gives Ctrl+1, Ctrl+2 and Ctrl+3 for the entries in list order.
        QCOMPARE(recent[std::size_t(k)]->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + k)));
        QCOMPARE(recent[std::size_t(k)]->statusTip(), home.File(tables[k]));
        // Each recent action is a QWidgetAction whose widget draws the entry, shortcut text
        // included.
        const auto* item = qobject_cast<QWidgetAction*>(recent[std::size_t(k)]);
        const auto* drawn = qobject_cast<const RecentMenuItem*>(item->defaultWidget());
        QCOMPARE(drawn->ShortcutText(), QStringLiteral("Ctrl+%1").arg(k + 1));
    }
}

// Spelled with other letter cases and "\", the same files make one item; the configuration
// in force, however spelled, none.
void RecentTest::entriesNamingTheSameFilesShowOnce() {
    TestHome home;
    // Called only for its side effect of writing a.txt and start.txt; the options it returns are
    // discarded and replaced below.
    RecentOptions(home, {"a.txt"});
    const QByteArray path = home.Path().toUtf8();
    // The same home path in capitals with backslashes, so the entries differ from the real path
    // only in spelling.
    const QByteArray shouted = path.toUpper().replace('/', '\\');
    QByteArray recent = "[Recent]\r\n";
    // a.txt appears twice in two spellings, and the third entry is start.txt, the configuration in
    // force, also respelled.
    const QByteArray entries[][2] = {
        {path + "a.txt", path}, {shouted + "A.TXT", shouted}, {shouted + "START.TXT", shouted}};
    for (int n = 0; n < 3; ++n) {
        const QByteArray index = QByteArray::number(n);
        recent += "RecentTxt" + index + "=" + entries[n][0] + "\r\nRecentDir" + index + "=" +
                  entries[n][1] + "\r\nRecentPlt" + index + "=\r\nRecentTim" + index + "=when " +
                  index + "\r\n";
    }
    home.WriteOptions(QuietOptions("[Settings]\r\nWorking_TXT=start.txt\r\n" + recent));
    StartedWindow started(home);
    QVERIFY(started.Started);
    const auto& items = started.Window->Document().RecentActions();
    // Of the three entries only the first a.txt survives: the duplicate and the table in force are
    // dropped.
    QCOMPARE(items.size(), std::size_t(1));
    QCOMPARE(items[0]->statusTip(), home.File("a.txt"));
    // The engine's own list is also reduced to a single entry, not only the menu.
    QCOMPARE(ListedTables(started.Engine()), QStringList{"a.txt"});
}

void RecentTest::withoutEntriesTheFileMenuEndsAtQuit() {
    TestHome home;
    // An empty table list yields a [Recent] header with no keys; the menu then has no separator
    // after Quit.
    home.WriteOptions(RecentOptions(home, {}));
    StartedWindow started(home);
    QCOMPARE(started.Window->FileMenu()->actions().last(), started.Window->Actions().Quit);
    QVERIFY(started.Window->Document().RecentActions().empty());
}

void RecentTest::anItemShowsFourLabelledLinesWithShortenedPaths() {
    // This entry's table path is far too long for the item, which forces the first line to be
    // shortened.
    RecentEntry entry{false,
                      "/home/ana/games/diablo/mods/very long mod name/data/global/excel/"
                      "Inventory.txt",
                      "/srv/x/", "", "12/13/26  01:02:03"};
    // A parentless action supplies the item's shortcut; for the first item it has none.
    QAction action(nullptr);
    RecentMenuItem item(entry, &action);
    // The item has a fixed size of 300 x 52, whatever the lengths of its texts.
    QCOMPARE(item.size(), QSize(300, 52));
    const QStringList shown = item.ShownTexts();
    QCOMPARE(shown.size(), 4);
    QVERIFY2(shown[0].startsWith(QStringLiteral("/.../")) &&
                 shown[0].endsWith(QStringLiteral("/Inventory.txt")),
             qPrintable(shown[0]));
    // The shortened path must fit within 220 pixels in the item's own font.
    QVERIFY(QFontMetrics(item.font()).horizontalAdvance(shown[0]) <= 220);
    QCOMPARE(shown[1], QStringLiteral("/srv/x/"));
    // An empty palette shows as an empty third line, not as a placeholder.
    QCOMPARE(shown[2], QString());
    QCOMPARE(shown[3], QStringLiteral("12/13/26  01:02:03"));
    // The shortcut ends the date's line, clear of the date.
    entry.Tim = "Wednesday 12/13/2026  01:02:03 PM";
    action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    RecentMenuItem tenth(entry, &action);
    const QFontMetrics metrics(tenth.font());
    QCOMPARE(tenth.ShortcutText(), QStringLiteral("Ctrl+0"));
    // Taking the date text to start 70 pixels in and the shortcut to end at the right edge of 300,
    // the date's width must stay short of where the shortcut begins.
    QVERIFY(70 + metrics.horizontalAdvance(tenth.ShownTexts()[3]) <
            300 - metrics.horizontalAdvance(tenth.ShortcutText()));
}

void RecentTest::aRecentItemSwitchesTheConfigurationAndReorders() {
    TestHome home;
    home.WriteOptions(RecentOptions(home, {"a.txt", "b.txt", "c.txt"}));
    StartedWindow started(home);
    // An edit is made first, so the undo history has something in it before the switch.
    started.Engine().SetPartValue(16, PartKind::main, Edge::Left, 1);
    // Item 1 is b.txt.
    started.Window->Document().RecentActions()[1]->trigger();
    QCOMPARE(QString::fromStdString(started.Engine().CurrentSettings().TxtFile),
             home.File("b.txt"));
    QVERIFY(started.Window->DocumentHintText().endsWith(home.File("b.txt")));
    // b.txt leaves the list, the configuration it replaced (start.txt) goes first, and a.txt and
    // c.txt keep their order.
    QCOMPARE(ListedTables(started.Engine()), (QStringList{"start.txt", "a.txt", "c.txt"}));
    QCOMPARE(started.Window->Document().RecentActions().size(), std::size_t(3));
    QCOMPARE(started.Window->Document().RecentActions()[0]->statusTip(), home.File("start.txt"));
    // Switching configurations empties the undo history, so the earlier edit cannot be undone into
    // the new table.
    QCOMPARE(int(started.Engine().UndoHistory().Count()), 0);
}

void RecentTest::aRecentItemWhoseTableCannotBeLoadedKeepsTheProgramRunning() {
    TestHome home;
    home.WriteOptions(RecentOptions(home, {"a.txt", "b.txt"}));
    StartedWindow started(home);
    // The table grew past what the program reads since the list was written.
    std::filesystem::resize_file(home.File("b.txt").toStdString(), std::uintmax_t(17) << 20);
    // The single scripted answer dismisses the error prompt that the failed load raises.
    started.Dialogs.Answers = {PromptButton::Ok};
    // 17 << 20 bytes is 17 MiB; this item now names that enlarged b.txt.
    started.Window->Document().RecentActions()[1]->trigger();
    QVERIFY(started.Window->isVisible());
    QCOMPARE(started.Dialogs.Asked.back().Title, std::string("Error"));
    QCOMPARE(QString::fromStdString(started.Engine().CurrentSettings().TxtFile),
             home.File("start.txt"));
    QVERIFY(started.Window->DocumentHintText().endsWith(home.File("start.txt")));
    // The failed switch leaves the recent list exactly as it was, b.txt included.
    QCOMPARE(ListedTables(started.Engine()), (QStringList{"a.txt", "b.txt"}));
}

void RecentTest::quickConfigurationOkWritesTheThreeKeysAndNoChangesNothing() {
    TestHome home;
    home.WriteOptions(RecentOptions(home, {}));
    WriteNested(home, QStringLiteral("mod/Inventory.txt"), TemplateBytes("inventorye"));
    // 768 zero bytes give a palette file of 256 colours of three bytes each.
    WriteNested(home, QStringLiteral("mod/pal.dat"), QByteArray(768, '\0'));
    StartedWindow started(home);
    // Files answers are used in click order, the palette chooser first and then the table chooser;
    // the single folder answer goes to the working-directory chooser.
    started.Dialogs.Files = {home.File("mod/pal.dat"), home.File("mod/Inventory.txt")};
    started.Dialogs.Folders = {home.File("mod")};
    // "No" answers the Update prompt, so the new settings are saved but not loaded.
    started.Dialogs.Answers = {PromptButton::No};
    WithQuickConfiguration(started.Window->Actions().QuickConfiguration,
                           [&](QuickConfigurationDialog& dialog) {
                               QCOMPARE(dialog.WorkingDirField(), home.Path());
                               QCOMPARE(dialog.TxtField(), home.File("start.txt"));
                               // The click order must match the scripted answers queued above.
                               for (QPushButton* button :
                                    {dialog.ChoosePaletteButton(), dialog.ChooseWorkingDirButton(),
                                     dialog.ChooseTableButton()})
                                   button->click();
                               dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                           });
    // The folder chooser starts where the working directory was at start.
    QCOMPARE(started.Dialogs.StartFolders[1], home.Path());
    // The last question asked is the Update prompt, which offers to reload now or later.
    QCOMPARE(started.Dialogs.Asked.back().Title, std::string("Update"));
    QCOMPARE(started.Dialogs.Asked.back().YesText, std::string("Reload now"));
    QCOMPARE(started.Dialogs.Asked.back().NoText, std::string("Later"));
    // Keys already there keep their lines; the new one follows the section's last key.
    const QByteArray options = home.ReadFile(QStringLiteral("Options.ini"));
    // Saved paths are relative to the home. The working directory keeps a trailing slash, and the
    // palette key that was missing is added after Working_DIR.
    QVERIFY2(options.contains("[Settings]\r\nWorking_TXT=mod/Inventory.txt\r\nWorking_DIR=mod/\r\n"
                              "Working_PLT=mod/pal.dat\r\n[Recent]"),
             options.constData());
    // "No": the running program still works on what it had.
    QCOMPARE(QString::fromStdString(started.Engine().CurrentSettings().TxtFile),
             home.File("start.txt"));
    QCOMPARE(QString::fromStdString(started.Engine().CurrentSettings().WorkingDir), home.Path());
    // Without a reload nothing is pushed onto the recent list.
    QCOMPARE(started.Engine().Recent().Count(), 0);
}

void RecentTest::quickConfigurationReloadPutsThePreviousConfigurationFirst() {
    TestHome home;
    WriteNested(home, QStringLiteral("mod/Inventory.txt"), TemplateBytes("inventoryc"));
    StartedWindow started(home); // no Options.ini: the dialog opens with three empty fields
    started.Dialogs.Files = {home.File("mod/Inventory.txt")};
    // "Yes" reloads at once, which moves the previous configuration into the recent list.
    started.Dialogs.Answers = {PromptButton::Yes};
    WithQuickConfiguration(started.Window->Actions().QuickConfiguration,
                           [&](QuickConfigurationDialog& dialog) {
                               QCOMPARE(dialog.PaletteField(), QString());
                               QCOMPARE(dialog.WorkingDirField(), QString());
                               QCOMPARE(dialog.TxtField(), QString());
                               dialog.ChooseTableButton()->click();
                               dialog.ProgramWorkingDirButton()->click();
                               dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                           });
    const QByteArray options = home.ReadFile(QStringLiteral("Options.ini"));
    // With no Options.ini beforehand, all three keys are written with the palette key first. The
    // program's own working directory is saved as an empty value.
    QVERIFY2(options.startsWith("[Settings]\r\nWorking_PLT=\r\nWorking_TXT=mod/Inventory.txt\r\n"
                                "Working_DIR=\r\n"),
             options.constData());
    QCOMPARE(QString::fromStdString(started.Engine().CurrentSettings().TxtFile),
             home.File("mod/Inventory.txt"));
    QVERIFY(IsClassic(started.Engine().Table()));
    // The previous configuration had three empty fields, but its entry still counts as used, not
    // Empty.
    const RecentEntry& first = started.Engine().Recent().Entries()[0];
    QVERIFY(!first.Empty);
    QCOMPARE(first.Txt + first.Dir + first.Plt, std::string());
    QCOMPARE(started.Window->Document().RecentActions().size(), std::size_t(1));
}

void RecentTest::exportWritesBothTemplatesAndReportsAFailure() {
    TestHome home;
    ScriptedDialogs dialogs;
    QuickConfigurationDialog dialog(dialogs, home.Path());
    // One path for each of the three export clicks below, used in order.
    dialogs.Files = {home.File("short.ini"), home.File("long.ini"),
                     home.File("missing/folder/Options.ini")};
    // The first export uses the short template. Checking Detailed makes the second use the long
    // one, and the third goes to a folder that does not exist.
    dialog.ExportButton()->click();
    dialog.Detailed()->setChecked(true);
    dialog.ExportButton()->click();
    dialog.ExportButton()->click();
    // The save dialog proposes Options.ini with the ini extension.
    QCOMPARE(dialogs.FileRequests[0].DefaultName, QStringLiteral("Options.ini"));
    QCOMPARE(dialogs.FileRequests[0].DefaultExtension, QStringLiteral("ini"));
    // Each exported file must equal its compiled-in template byte for byte.
    for (const auto& [file, resource] : {std::pair{"short.ini", "OptionsExportS.ini"},
                                         std::pair{"long.ini", "OptionsExportL.ini"}}) {
        std::vector<uint8_t> bytes;
        LoadResourceStream(resource, bytes);
        QCOMPARE(home.ReadFile(QString::fromLatin1(file)),
                 QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    }
    // Only the failed third export asks anything, and its error text names the path it could not
    // write.
    QCOMPARE(dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(dialogs.Asked[0].Kind, PromptKind::Error);
    QVERIFY2(dialogs.Asked[0].Text.find(home.File("missing/folder/Options.ini").toStdString()) !=
                 std::string::npos,
             dialogs.Asked[0].Text.c_str());
}

void RecentTest::clearButtonsEmptyThePaletteAndPutTheProgramsPathsBack() {
    TestHome home;
    ScriptedDialogs dialogs;
    QuickConfigurationDialog dialog(dialogs, home.Path());
    // The fields are given in the order palette, working directory, table.
    dialog.SetFields(QStringLiteral("a.dat"), QStringLiteral("mod/"), QStringLiteral("a.txt"));
    dialog.ClearPaletteButton()->click();
    dialog.ProgramWorkingDirButton()->click();
    dialog.ProgramTableButton()->click();
    QCOMPARE(dialog.PaletteField(), QString());
    QCOMPARE(dialog.WorkingDirField(), home.Path());
    // The program's table is Inventory.txt in the folder given to the dialog's constructor.
    QCOMPARE(dialog.TxtField(), home.Path() + QStringLiteral("Inventory.txt"));
    dialog.show();
    // Cancel closes the dialog as rejected without asking anything.
    dialog.CancelButton()->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialogs.Asked.empty());
}

void RecentTest::aWorkingDirectoryInAGameTreeOffersItsPalette() {
    TestHome home;
    // The palette sits in the same game tree as the working directory chosen below, under
    // Palette/ACT1.
    WriteNested(home, QStringLiteral("Mod/Data/Global/Palette/ACT1/pal.dat"),
                QByteArray(768, '\0'));
    QDir(home.Path()).mkpath(QStringLiteral("Mod/Data/Global/UI/Panel"));
    ScriptedDialogs dialogs;
    QuickConfigurationDialog dialog(dialogs, home.Path());
    dialogs.Folders = {home.File("Mod/Data/Global/UI/Panel"),
                       home.File("Mod/Data/Global/UI/Panel")};
    // The first offer of the tree's palette is declined and the second is accepted; each offer
    // uses one answer.
    dialogs.Answers = {PromptButton::No, PromptButton::Yes};
    dialog.ChooseWorkingDirButton()->click();
    QCOMPARE(dialog.PaletteField(), QString());
    dialog.ChooseWorkingDirButton()->click();
    QCOMPARE(dialog.PaletteField(), home.File("Mod/Data/Global/Palette/ACT1/pal.dat"));
    // The chosen folder is stored with a trailing slash.
    QCOMPARE(dialog.WorkingDirField(), home.File("Mod/Data/Global/UI/Panel/"));
    // A palette already chosen is not questioned again.
    dialogs.Folders = {home.File("Mod/Data/Global/UI")};
    dialog.ChooseWorkingDirButton()->click();
    // Still two questions: the third choice of folder asked nothing.
    QCOMPARE(dialogs.Asked.size(), std::size_t(2));
}

void RecentTest::modArtInTheBuiltInPaletteIsNotedInTheStatusBar() {
    TestHome home;
    // The compiled-in panel art is written into the working directory under the name the program
    // looks for.
    const std::span<const uint8_t> panel = ResourceBytes("InvE.dc6");
    WriteNested(home, QStringLiteral("gfx/invchar6.dc6"),
                QByteArray(reinterpret_cast<const char*>(panel.data()), qsizetype(panel.size())));
    home.WriteFile(QStringLiteral("pal.dat"), QByteArray(768, '\0'));
    // The program is started twice: without a palette the note must show, and with pal.dat it must
    // be hidden.
    for (const QByteArray palette : {QByteArray(), QByteArray("pal.dat")}) {
        home.WriteOptions(
            QuietOptions("[Settings]\r\nWorking_DIR=gfx\r\nWorking_PLT=" + palette + "\r\n"));
        StartedWindow started(home);
        QCOMPARE(started.Window->PaletteNote()->isVisible(), palette.isEmpty());
        if (palette.isEmpty())
            QCOMPARE(started.Window->PaletteNote()->text(),
                     QStringLiteral("Panel art shown in the built-in palette: set the game's "
                                    "palette (F4)."));
    }
    // A home without the panel file shows no note, even without a palette.
    TestHome plain;
    plain.WriteOptions(QuietOptions());
    StartedWindow started(plain);
    QVERIFY(!started.Window->PaletteNote()->isVisible());
}

ORNIVALE_TEST_MAIN(RecentTest)
#include "recent_test.moc"
