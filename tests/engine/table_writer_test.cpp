/*
 * Tests the game layout that ComposeGameTable writes, the header, row names and line shape, and
 * the rule that turns a zero size into -1. It also checks the compiled-in tables against each
 * other, and checks that WriteTableFile reports a failure as a reason string while leaving the
 * existing file and folder untouched. The full-disk case runs the write in a forked child with a
 * file-size limit. The child ignores SIGXFSZ, so the write fails with an error instead of ending
 * the process, and it passes the reason back through a pipe.
 */
#include "engine/document/table_writer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "table_text.h"
#include "temp_folder.h"

namespace {

// The game's own layout, as New, the compiled-in tables and normalize write it.
std::string ComposeGame(const InventoryTable& table) {
    auto bytes = ComposeGameTable(table);
    return {bytes.begin(), bytes.end()};
}

TEST(TableWriter, HeaderLinesAreTheCompiledInOnes) {
    EXPECT_EQ(TableHeaderLine(true), ResourceText("Hdr_Cls.Txt"));
    EXPECT_EQ(TableHeaderLine(false), ResourceText("Hdr_Exp.Txt"));
}

TEST(TableWriter, ClassicTableRoundTripsByteForByte) {
    const std::string standard = ResourceText("InventoryC.Txt");
    EXPECT_EQ(ComposeGame(ReadText(standard)), standard);
}

TEST(TableWriter, ExpansionTableRoundTripsExceptTheHirelingSizes) {
    const std::string standard = ResourceText("InventoryE.Txt");
    auto expected = SplitCrLf(standard);
    // The hireling's main part is unused and its sizes 0, which the game writes as -1.
    auto hireling = SplitTabs(expected[1 + 14]);
    ASSERT_EQ(hireling[0], "Hireling");
    // Joining both size cells and expecting "00" checks that the width and height are each "0".
    ASSERT_EQ(hireling[5] + hireling[6], "00");
    hireling[5] = hireling[6] = "-1";
    expected[1 + 14] = JoinTabs(hireling);
    EXPECT_EQ(ComposeGame(ReadText(standard)), JoinLines(expected, "\r\n"));
}

TEST(TableWriter, WritesStandardNamesAndTheHeaderOfTheTablesKind) {
    const std::string standard = ResourceText("InventoryE.Txt");
    auto lines = SplitCrLf(standard);
    // A classic header on an expansion table: the writer must still write the header of the
    // table's kind.
    lines[0] = TableHeaderLine(true);
    lines[1] = "Someone\t" + lines[1].substr(lines[1].find('\t') + 1);
    std::string written = ComposeGame(ReadText(JoinLines(lines, "\n")));
    EXPECT_EQ(written, ComposeGame(ReadText(standard)));
}

TEST(TableWriter, SizeOfZeroIsMinusOneOnlyInUnusedParts) {
    InventoryTable table = ReadText(ResourceText("InventoryC.Txt"));
    auto& main = table.Rows[0].Parts[0];
    main.Width = 0;
    auto& belt = table.Rows[5].Part(PartKind::belt);
    belt.Height = 3;
    auto rows = SplitCrLf(ComposeGame(table));
    // A used part keeps a width of 0 as "0".
    EXPECT_EQ(SplitTabs(rows[1])[5], "0");
    EXPECT_EQ(SplitTabs(rows[6])[6 * int(PartKind::belt) + 6], "3");
    // In the part left unused, the height of 3 is written as a number while the zero width becomes
    // -1.
    EXPECT_EQ(SplitTabs(rows[6])[6 * int(PartKind::belt) + 5], "-1");
    main.Used = false;
    EXPECT_EQ(SplitTabs(SplitCrLf(ComposeGame(table))[1])[5], "-1");
}

TEST(TableWriter, ExpansionSeparatorAndLineShape) {
    auto lines = SplitCrLf(ComposeGame(ReadText(ResourceText("InventoryE.Txt"))));
    // Header, 32 rows and the separator.
    ASSERT_EQ(lines.size(), 34u);
    // The separator is its name followed by 72 tabs, so it has 73 cells that are all empty but the
    // first.
    EXPECT_EQ(lines[1 + ClassicRowCount], "Expansion" + std::string(72, '\t'));
    for (size_t i = 1; i < lines.size(); ++i)
        if (i != 1 + ClassicRowCount) EXPECT_EQ(SplitTabs(lines[i]).size(), 73u) << i;
}

// The compiled-in data itself: classic rows equal the first expansion rows, and every
// 800x600 row is its 640x480 row moved by (80, 60), the hireling's sizes aside.
TEST(TableWriter, CompiledInTablesAgree) {
    auto classic = SplitCrLf(ResourceText("InventoryC.Txt"));
    // ExpansionRowLines removes the separator, so index 1 + r is row r for every r.
    auto expansion = ExpansionRowLines(RowCount);
    for (int r = 0; r < ClassicRowCount; ++r)
        EXPECT_EQ(classic[1 + r], expansion[1 + r]);
    for (int r = 0; r < 16; ++r) {
        SCOPED_TRACE(r);
        auto low = SplitTabs(expansion[1 + r]);
        auto high = SplitTabs(expansion[1 + r + 16]);
        EXPECT_EQ(high[0], RowName(r + 16));
        for (int c = 1; c < 73; ++c) {
            int field = (c - 1) % 6;
            int value = std::stoi(low[c]);
            // Fields 0 and 1 are horizontal edges and move by 80, fields 2 and 3 are vertical and
            // move by 60, and -1 stays -1. For example, a Left of 339 becomes 419.
            if (field < 4 && value != -1) value += field < 2 ? 80 : 60;
            // Row 13 here is the hireling; its main part's sizes are -1 in the 800x600 row.
            if (r == 13 && c <= 6 && field >= 4) value = -1;
            EXPECT_EQ(std::stoi(high[c]), value) << "column " << c;
        }
    }
}

} // namespace

namespace {

namespace fs = std::filesystem;

// Writes in a child process whose files may grow to limit bytes at most, as a full disk
// stops a write part-way; returns the reason the write gave.
std::string ReasonUnderSizeLimit(const std::string& path, rlim_t limit) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // The write must see the size limit as an error it can report, not be stopped by the
        // signal.
        signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are both set, so the child cannot raise the limit again.
        rlimit small{limit, limit};
        setrlimit(RLIMIT_FSIZE, &small);
        std::string reason = WriteTableFile(path, ReadText(ResourceText("InventoryE.Txt")));
        ssize_t ignored = write(pipeEnds[1], reason.data(), reason.size());
        (void)ignored;
        // _exit ends the child without running the test framework's exit handling a second time.
        _exit(0);
    }
    // With its own write end closed, the parent's read reaches end of file once the child's end
    // closes.
    close(pipeEnds[1]);
    std::string reason;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, size_t(got));
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return reason;
}

TEST(TableWriter, FailedWritesGiveTheSystemsReasonAndKeepTheOldFile) {
    TempFolder folder;
    const fs::path file = folder.Path("Inventory.txt");
    std::ofstream(file) << "old";
    EXPECT_EQ(ReasonUnderSizeLimit(file.string(), 1000), "File too large");
    // Read-only for the owner, so the writer's own message is expected rather than a system
    // string.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(WriteTableFile(file.string(), ReadText(ResourceText("InventoryC.Txt"))),
              "the file is write protected");
    EXPECT_EQ(WriteTableFile(folder.Path("none/x.txt"), InventoryTable{}),
              "No such file or directory");
    // Every failure above must leave the old content in place.
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1); // no temporary left
}

} // namespace
