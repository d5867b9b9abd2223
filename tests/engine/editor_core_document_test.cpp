/*
 * Tests for how EditorCore opens, names and writes the inventory table file. Each test gets a
 * fresh temporary folder and a ScriptedPrompt that supplies button answers in order and records
 * every box shown. Failing loads must leave the current table and its warning data unchanged and
 * show an error box with Retry/Cancel or Ok. Write tests check the exact bytes on disk and how
 * read-only targets are handled. The last tests check that edits record undo steps only when a
 * value changes and when the Used flag is recomputed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>

#include "engine/core/editor_core.h"
#include "engine/document/table_reader.h"
#include "scripted_prompt.h"
#include "table_text.h"

namespace fs = std::filesystem;

namespace {

const std::string LockedText =
    "File can't be modified\r\nInventory.txt is read only or used by another "
    "application.\r\nPlease remove read protection or close other aplication and try again.";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class DocumentTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ornivale-doc-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern ends up holding the created folder's name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code error;
        // Tests make files read-only, and restoring owner rights lets remove_all delete them. The
        // error_code overloads keep cleanup from throwing.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(dir_, error);
    }

    // Every box these tests expect is an error box titled "Error". Only its text, buttons, default
    // button and details vary.
    void ExpectBox(size_t index, const std::string& text, PromptButtons buttons,
                   PromptButton defaultButton, const std::string& details) {
        ASSERT_LT(index, prompt_.Shown.size());
        const PromptRequest& box = prompt_.Shown[index];
        EXPECT_EQ(box.Kind, PromptKind::Error);
        EXPECT_EQ(box.Title, "Error");
        EXPECT_EQ(box.Text, text);
        EXPECT_EQ(box.Buttons, buttons);
        EXPECT_EQ(box.Default, defaultButton);
        EXPECT_EQ(box.Details, details);
    }

    // A table different from both compiled-in ones, with warning results set.
    void LoadMarkedTable() {
        // The warning fields set below are not produced by reading a file. If a failed load
        // replaced the table even partly, comparing with the saved copy would show it.
        ReadText(engine_.TableForSetup(), ResourceText("InventoryC.Txt"));
        engine_.TableForSetup().RowWarned[3] = true;
        engine_.TableForSetup().Rows[2].Warnings = 5;
        engine_.TableForSetup().Rows[2].Overlap[4] = true;
        engine_.TableForSetup().GridSizes[1] = {6, 8};
    }

    fs::path dir_;
    ScriptedPrompt prompt_;
    EditorCore engine_{prompt_};
};

TEST_F(DocumentTest, EmptyDocumentNameLoadsTheCompiledInExpansionTable) {
    engine_.SetDocumentFile("");
    EXPECT_TRUE(engine_.LoadTable(""));
    InventoryTable expected = ReadText(ResourceText("InventoryE.Txt"));
    // Source is cleared because the compiled-in table carries no file layout of its own.
    expected.Source = {}; // saved in the game's own layout
    EXPECT_EQ(engine_.Table(), expected);
    EXPECT_EQ(engine_.DocumentHint(), "|Ingame preview window. Currently opened file: Internal.");
    EXPECT_TRUE(prompt_.Shown.empty());
}

TEST_F(DocumentTest, LoadsAFileAndNamesItInTheHint) {
    fs::path file = dir_ / "Inventory.txt";
    WriteFile(file, ResourceText("InventoryC.Txt"));
    engine_.SetDocumentFile(file.string());
    EXPECT_TRUE(engine_.LoadTable(""));
    EXPECT_TRUE(engine_.Table().Classic);
    EXPECT_EQ(engine_.DocumentHint(),
              "|Ingame preview window. Currently opened file: " + file.string());
}

TEST_F(DocumentTest, InvalidFileRestoresEverythingAndNamesTheFallback) {
    LoadMarkedTable();
    const InventoryTable before = engine_.Table();
    auto lines = ExpansionRowLines(RowCount);
    lines[20] += "x"; // fails after 19 rows were already read in
    fs::path file = dir_ / "bad.txt";
    WriteFile(file, JoinLines(lines, "\r\n"));
    engine_.SetDocumentFile(file.string());
    prompt_.Answers = {PromptButton::Ok};
    EXPECT_FALSE(engine_.LoadTable("previous.txt"));
    EXPECT_EQ(engine_.Table(), before);
    // After a format error the settings go back to the name passed in.
    EXPECT_EQ(engine_.CurrentSettings().TxtFile, "previous.txt");
    ASSERT_EQ(prompt_.Shown.size(), 1u);
    ExpectBox(0, "Invalid Inventory.txt file format.", PromptButtons::Ok, PromptButton::Ok,
              file.string() + ": line 21, column 73 (glovesHeight): '53x' is not a number");
}

TEST_F(DocumentTest, OversizedFileIsRejectedWithoutBeingRead) {
    LoadMarkedTable();
    const InventoryTable before = engine_.Table();
    fs::path file = dir_ / "huge.txt";
    WriteFile(file, ResourceText("InventoryC.Txt"));
    fs::resize_file(file, MaxTableFileSize + 1); // sparse: costs no disk space
    engine_.SetDocumentFile(file.string());
    prompt_.Answers = {PromptButton::Ok};
    EXPECT_FALSE(engine_.LoadTable("previous.txt"));
    EXPECT_EQ(engine_.Table(), before);
    EXPECT_EQ(engine_.CurrentSettings().TxtFile, "previous.txt");
    ExpectBox(0, "Invalid Inventory.txt file format.", PromptButtons::Ok, PromptButton::Ok,
              file.string() + ": it is larger than 16 MiB, far more than any table");
}

TEST_F(DocumentTest, RowsThatCannotBePlacedAreRefusedWithTheReason) {
    LoadMarkedTable();
    const InventoryTable before = engine_.Table();
    auto lines = ExpansionRowLines(14);
    // Each data line's first field becomes "row", so rows cannot be matched by name and must be
    // placed by position. 14 lines fit neither position layout.
    for (size_t i = 1; i < lines.size(); ++i)
        lines[i] = "row" + lines[i].substr(lines[i].find('\t'));
    fs::path file = dir_ / "short.txt";
    WriteFile(file, JoinLines(lines, "\r\n"));
    engine_.SetDocumentFile(file.string());
    prompt_.Answers = {PromptButton::Ok};
    EXPECT_FALSE(engine_.LoadTable("previous.txt"));
    EXPECT_EQ(engine_.Table(), before);
    ExpectBox(0, "Invalid Inventory.txt file format.", PromptButtons::Ok, PromptButton::Ok,
              file.string() +
                  ": 14 row lines: a table read by position has 12 (classic) or 32 or more "
                  "(expansion); the rows from line 14 ('row') on cannot be placed");
}

TEST_F(DocumentTest, AFolderNamedAsTheTableIsReportedByName) {
    engine_.SetDocumentFile(dir_.string());
    prompt_.Answers = {PromptButton::Cancel};
    EXPECT_FALSE(engine_.LoadTable(""));
    // A folder is reported through the same locked-file box as an unreadable file, with the reason
    // in the details.
    ExpectBox(0, LockedText + "\r\n'Cancel' to open the built-in table.",
              PromptButtons::RetryCancel, PromptButton::Retry, dir_.string() + ": it is a folder");
}

TEST_F(DocumentTest, UnreadableFileRetriesAndCancelLeavesEverythingUntouched) {
    LoadMarkedTable();
    const InventoryTable before = engine_.Table();
    fs::path file = dir_ / "missing.txt";
    engine_.SetDocumentFile(file.string());
    prompt_.Answers = {PromptButton::Retry, PromptButton::Cancel};
    EXPECT_FALSE(engine_.LoadTable("previous.txt"));
    EXPECT_EQ(engine_.Table(), before);
    // Unlike a format error, a cancelled retry leaves the settings naming the file that was tried.
    EXPECT_EQ(engine_.CurrentSettings().TxtFile, file.string());
    ASSERT_EQ(prompt_.Shown.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        ExpectBox(i, LockedText + "\r\n'Cancel' to open the built-in table.",
                  PromptButtons::RetryCancel, PromptButton::Retry,
                  file.string() + ": No such file or directory");
}

TEST_F(DocumentTest, MidSessionCancelKeepsTheCurrentTable) {
    LoadMarkedTable();
    const InventoryTable before = engine_.Table();
    engine_.SetDocumentFile((dir_ / "missing.txt").string());
    prompt_.Answers = {PromptButton::Cancel};
    // MidSession changes only the hint about what Cancel does.
    EXPECT_FALSE(engine_.LoadTable("previous.txt", TableLoad::MidSession));
    EXPECT_EQ(engine_.Table(), before);
    ASSERT_EQ(prompt_.Shown.size(), 1u);
    ExpectBox(0, LockedText + "\r\n'Cancel' to keep the current table.", PromptButtons::RetryCancel,
              PromptButton::Retry, (dir_ / "missing.txt").string() + ": No such file or directory");
}

TEST_F(DocumentTest, DocumentIsNamedAsItIsOnDisk) {
    fs::create_directories(dir_ / "Mod");
    WriteFile(dir_ / "Mod" / "Inventory.txt", ResourceText("InventoryC.Txt"));
    struct Case {
        std::string Given, Named;
    };
    const std::string root = dir_.string();
    const Case cases[] = {
        {root + "/Mod/Inventory.txt", root + "/Mod/Inventory.txt"},
        {root + "/mod/INVENTORY.TXT", root + "/Mod/Inventory.txt"},
        {root + "/Mod/../Mod/./Inventory.txt", root + "/Mod/Inventory.txt"},
        {root + "/Mod/New.txt", root + "/Mod/New.txt"}, // not there yet: named as given
        {"", ""},
    };
    for (const Case& c : cases) {
        engine_.SetDocumentFile(c.Given);
        EXPECT_EQ(engine_.CurrentSettings().TxtFile, c.Named) << c.Given;
    }
}

TEST_F(DocumentTest, RetryReadsTheFileOnceItIsThere) {
    fs::path file = dir_ / "late.txt";
    engine_.SetDocumentFile(file.string());
    // Runs between showing the box and answering it, so the Retry finds the file.
    prompt_.BeforeAnswer = [&] { WriteFile(file, ResourceText("InventoryC.Txt")); };
    prompt_.Answers = {PromptButton::Retry};
    EXPECT_TRUE(engine_.LoadTable(""));
    EXPECT_TRUE(engine_.Table().Classic);
    EXPECT_EQ(prompt_.Shown.size(), 1u);
}

TEST_F(DocumentTest, WriteReplacesTheFileWithTheComposedTable) {
    LoadMarkedTable();
    fs::path file = dir_ / "out.txt";
    WriteFile(file, "old contents that are longer than nothing");
    EXPECT_TRUE(engine_.WriteTable(file.string()));
    // The marked warnings are not written: the output is exactly the classic text that was read.
    EXPECT_EQ(ReadFile(file), ResourceText("InventoryC.Txt"));
    // The first entry is the file itself, so the temporary used to replace it was removed.
    EXPECT_EQ(fs::directory_iterator(dir_)->path(), file); // no temporary left behind
}

TEST_F(DocumentTest, ReadOnlyTargetRetriesAndCancelKeepsTheFile) {
    LoadMarkedTable();
    fs::path file = dir_ / "locked.txt";
    WriteFile(file, "keep me");
    // Without owner write permission the first Retry fails again, so a second box appears before
    // Cancel.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    prompt_.Answers = {PromptButton::Retry, PromptButton::Cancel};
    EXPECT_FALSE(engine_.WriteTable(file.string()));
    EXPECT_EQ(ReadFile(file), "keep me");
    ASSERT_EQ(prompt_.Shown.size(), 2u);
    ExpectBox(1, LockedText, PromptButtons::RetryCancel, PromptButton::Retry,
              file.string() + ": the file is write protected");
}

TEST_F(DocumentTest, RetryWritesOnceTheProtectionIsRemoved) {
    LoadMarkedTable();
    fs::path file = dir_ / "locked.txt";
    WriteFile(file, "keep me");
    fs::permissions(file, fs::perms::owner_read);
    // Giving write permission back while the box is open lets the single Retry succeed.
    prompt_.BeforeAnswer = [&] {
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    };
    prompt_.Answers = {PromptButton::Retry};
    EXPECT_TRUE(engine_.WriteTable(file.string()));
    EXPECT_EQ(ReadFile(file), ResourceText("InventoryC.Txt"));
}

TEST_F(DocumentTest, TemplatesAreTheCompiledInTablesByteForByte) {
    for (bool classic : {true, false}) {
        fs::path file = dir_ / (classic ? "classic.txt" : "expansion.txt");
        EXPECT_TRUE(engine_.WriteTableTemplate(classic, file.string()));
        EXPECT_EQ(ReadFile(file), ResourceText(classic ? "InventoryC.Txt" : "InventoryE.Txt"));
    }
    EXPECT_TRUE(prompt_.Shown.empty());
}

TEST_F(DocumentTest, TemplateOverAReadOnlyFileRetriesAndCancelKeepsIt) {
    fs::path file = dir_ / "locked.txt";
    WriteFile(file, "keep me");
    fs::permissions(file, fs::perms::owner_read);
    prompt_.Answers = {PromptButton::Cancel};
    EXPECT_FALSE(engine_.WriteTableTemplate(false, file.string()));
    EXPECT_EQ(ReadFile(file), "keep me");
    ExpectBox(0, LockedText, PromptButtons::RetryCancel, PromptButton::Retry,
              file.string() + ": the file is write protected");
}

TEST_F(DocumentTest, WriteIntoAMissingFolderFails) {
    prompt_.Answers = {PromptButton::Cancel};
    const std::string target = (dir_ / "no" / "such.txt").string();
    EXPECT_FALSE(engine_.WriteTable(target));
    EXPECT_EQ(prompt_.Shown.size(), 1u);
    ExpectBox(0, LockedText, PromptButtons::RetryCancel, PromptButton::Retry,
              target + ": No such file or directory");
}

TEST_F(DocumentTest, SettersRecordOneUndoStepOnlyForAChange) {
    LoadMarkedTable();
    const PartKind belt = PartKind::belt;
    const TablePart& part = engine_.Table().Rows[0].Part(belt);
    // Setting a value to what it already is records no undo step.
    engine_.SetPartValue(0, belt, Edge::Left, part.Left);
    engine_.SetPartSize(0, belt, SizeAxis::Height, part.Height);
    EXPECT_EQ(engine_.UndoHistory().Count(), 0);
    engine_.SetPartSize(0, belt, SizeAxis::Width, 77);
    EXPECT_EQ(part.Width, 77);
    for (Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom})
        engine_.SetPartValue(0, belt, edge, -1);
    // One step for the width and one for each of the four edges.
    EXPECT_EQ(engine_.UndoHistory().Count(), 5);
    // Once all four edges are -1 the part no longer counts as used. Setting one edge again makes
    // it used.
    EXPECT_FALSE(part.Used);
    engine_.SetPartValue(0, belt, Edge::Top, 10);
    EXPECT_TRUE(part.Used);
    EXPECT_EQ(part.Top, 10);
}

TEST_F(DocumentTest, MainStaysUsedWhileItHoldsAGridSize) {
    LoadMarkedTable();
    const TablePart& main = engine_.Table().Rows[0].Part(PartKind::main);
    for (Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom})
        engine_.SetPartValue(0, PartKind::main, edge, -1);
    EXPECT_TRUE(main.Used);
    engine_.SetPartSize(0, PartKind::main, SizeAxis::Width, 0);
    engine_.SetPartSize(0, PartKind::main, SizeAxis::Height, 0);
    // The flag is only recomputed when an edge is set. Clearing Bottom again then finds no grid
    // size and no edge, so Used becomes false.
    EXPECT_TRUE(main.Used); // sizes alone never recompute the flag
    engine_.SetPartValue(0, PartKind::main, Edge::Bottom, 5);
    engine_.SetPartValue(0, PartKind::main, Edge::Bottom, -1);
    EXPECT_FALSE(main.Used);
}

} // namespace
