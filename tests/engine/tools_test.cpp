/*
 * Tests the table tools that copy inventory rows, repair grids their cells overrun, and set class
 * grid sizes. Each test starts from BuiltInTable, where false gives the expansion table and true
 * the classic one, which has no rows past 15. CoverGrid acts only on rows that carry the
 * GridNotCovered warning, so most grid tests run CheckLayout first, then run it again afterwards
 * to see whether a warning comes back. ExpectShifted is the common check that a copied row equals
 * its source moved by an offset.
 */
#include "engine/editing/layout_check.h"
#include "engine/tools/tools_copy.h"
#include "engine/tools/tools_fix_grid.h"

#include <gtest/gtest.h>

#include "editing_tables.h"
#include "engine/editing/warning_tree.h"
#include "table_text.h"

namespace {

// Row numbers in the expansion table. The same class sits 16 rows apart in the two resolutions, so
// rows 0–4 and 14–15 pair with rows 16–20 and 30–31, and 13 pairs with 29.
constexpr int Amazon = 0, Druid = 14, Amazon2 = 16;

// Compares every part of to with the same part of from moved by dx,dy. Sizes and Used must stay
// equal, and an edge of -1 means absent, so it must stay -1 instead of being shifted.
void ExpectShifted(const TableRow& from, const TableRow& to, int dx, int dy) {
    for (int p = 0; p < PartCount; ++p) {
        const TablePart& a = from.Parts[p];
        const TablePart& b = to.Parts[p];
        // With d of 80, a Left of 10 becomes 90, while a Left of -1 stays -1.
        auto shift = [](int v, int d) { return v == -1 ? -1 : v + d; };
        EXPECT_EQ(b.Left, shift(a.Left, dx)) << p;
        EXPECT_EQ(b.Right, shift(a.Right, dx)) << p;
        EXPECT_EQ(b.Top, shift(a.Top, dy)) << p;
        EXPECT_EQ(b.Bottom, shift(a.Bottom, dy)) << p;
        EXPECT_EQ(b.Width, a.Width) << p;
        EXPECT_EQ(b.Height, a.Height) << p;
        EXPECT_EQ(b.Used, a.Used) << p;
    }
}

TEST(CopyInventories, SamePanelOtherResolutionBothWays) {
    InventoryTable table = BuiltInTable(false);
    const TableRow amazon = table.Rows[Amazon];
    ASSERT_TRUE(CopyInventories(table, Amazon, CopyTarget::OtherResolution, 80, 60));
    ExpectShifted(amazon, table.Rows[Amazon2], 80, 60);

    // The table is rebuilt here so the copy back starts from built-in values, not from the result
    // of the first copy.
    table = BuiltInTable(false);
    const TableRow amazon2 = table.Rows[Amazon2];
    ASSERT_TRUE(CopyInventories(table, Amazon2, CopyTarget::OtherResolution, 80, 60));
    ExpectShifted(amazon2, table.Rows[Amazon], -80, -60);
}

// Class rows at this resolution get an exact copy and those at the other resolution get the 80,60
// offset. The source row itself must come out unchanged.
TEST(CopyInventories, AllResolutionsFromDruid) {
    InventoryTable table = BuiltInTable(false);
    const TableRow druid = table.Rows[Druid];
    ASSERT_TRUE(CopyInventories(table, Druid, CopyTarget::AllResolutions, 80, 60));
    for (int row : {0, 1, 2, 3, 4, 14, 15})
        ExpectShifted(druid, table.Rows[row], 0, 0);
    for (int row : {16, 17, 18, 19, 20, 30, 31})
        ExpectShifted(druid, table.Rows[row], 80, 60);
    EXPECT_EQ(table.Rows[Druid], druid);
}

TEST(CopyInventories, ClassicAcceptsOnlyClassesToThisResolution) {
    InventoryTable table = BuiltInTable(true);
    const InventoryTable before = table;
    // Row 5 is not a class row. The classic table has only one resolution, so both targets on the
    // next two lines are refused too.
    EXPECT_FALSE(CopyInventories(table, 5, CopyTarget::AllThisResolution, 0, 0));
    EXPECT_FALSE(CopyInventories(table, Amazon, CopyTarget::OtherResolution, 80, 60));
    EXPECT_FALSE(CopyInventories(table, Amazon, CopyTarget::AllResolutions, 80, 60));
    // Refused copies must leave the whole table untouched.
    EXPECT_EQ(table, before);
    ASSERT_TRUE(CopyInventories(table, 4, CopyTarget::AllThisResolution, 80, 60));
    for (int row = 0; row <= 4; ++row)
        ExpectShifted(before.Rows[4], table.Rows[row], 0, 0);
    EXPECT_EQ(table.Rows[5], before.Rows[5]);
}

// Row 13 has an absent main Left, so the copy to its partner row 29 must keep that edge at -1.
TEST(CopyRow, AbsentEdgesStayAbsentAndRangesHold) {
    InventoryTable table = BuiltInTable(false);
    const TableRow hireling = table.Rows[13];
    ASSERT_EQ(hireling.Part(PartKind::main).Left, -1);
    CopyRow(table, 13, 29, 80, 60);
    ExpectShifted(hireling, table.Rows[29], 80, 60);
    EXPECT_EQ(table.Rows[29].Part(PartKind::main).Left, -1);

    const InventoryTable before = table;
    // A copy onto itself, a target past the last row and a negative source are each ignored
    // without changing anything.
    CopyRow(table, 3, 3, 5, 5);
    CopyRow(table, 3, 32, 5, 5);
    CopyRow(table, -1, 3, 5, 5);
    EXPECT_EQ(table, before);

    InventoryTable classic = BuiltInTable(true);
    const InventoryTable classicBefore = classic;
    // Row 16 does not exist in a classic table, so this copy is dropped.
    CopyRow(classic, 0, 16, 0, 0);
    EXPECT_EQ(classic, classicBefore);
}

TEST(CopyRow, ShiftSaturatesInsteadOfOverflowing) {
    InventoryTable table = BuiltInTable(false);
    // Adding 80 to INT32_MAX would overflow, so the shifted edge is expected to stay clamped at
    // INT32_MAX.
    PartOf(table, 0, PartKind::torso).Right = INT32_MAX;
    CopyRow(table, 0, 16, 80, 60);
    EXPECT_EQ(PartOf(table, 16, PartKind::torso).Right, INT32_MAX);
}

TEST(CoverGrid, FixesEveryListedRowOfTheExpansionTable) {
    InventoryTable table = BuiltInTable(false);
    CheckLayout(table);
    std::vector<int> rows = GridCoverRows(table);
    // The built-in expansion table has 30 rows flagged as not covered, and every one of them must
    // be repairable.
    EXPECT_EQ(rows.size(), 30u);
    for (int row : rows)
        EXPECT_TRUE(CoverGrid(table, row));
    EXPECT_EQ(PartOf(table, Amazon, PartKind::grid).Right, 628);
    EXPECT_EQ(PartOf(table, Amazon, PartKind::grid).Bottom, 370);
    const auto& m = PartOf(table, 5, PartKind::main);
    const auto& g = PartOf(table, 5, PartKind::grid);
    // The grid's right edge is its Left plus the main part's cell count times the grid's cell
    // width. For the merchant row it is not reduced by one.
    EXPECT_EQ(g.Right, g.Left + m.Width * g.Width); // merchant: no minus one
    CheckLayout(table);
    // After the repairs, a fresh CheckLayout must flag no row at all.
    EXPECT_TRUE(GridCoverRows(table).empty());
}

TEST(CoverGrid, ClassicBankPageLeavesTheList) {
    InventoryTable table = BuiltInTable(true);
    CheckLayout(table);
    ASSERT_TRUE(HasWarning(table.Rows[8], WarningBit::GridNotCovered));
    // CoverGrid clears the warning itself, and the later CheckLayout must not raise it again.
    EXPECT_TRUE(CoverGrid(table, 8));
    EXPECT_FALSE(HasWarning(table.Rows[8], WarningBit::GridNotCovered));
    CheckLayout(table);
    EXPECT_FALSE(HasWarning(table.Rows[8], WarningBit::GridNotCovered));
}

TEST(CoverGrid, OnlyRowsWithTheWarning) {
    InventoryTable table = BuiltInTable(true);
    CheckLayout(table);
    // With its warnings cleared, row 3 no longer qualifies, so CoverGrid must refuse it even
    // though its grid is unchanged.
    table.Rows[3].Warnings = 0;
    const InventoryTable before = table;
    EXPECT_FALSE(CoverGrid(table, 3));
    EXPECT_FALSE(CoverGrid(table, 20)); // beyond a classic table
    EXPECT_FALSE(CoverGrid(table, -1));
    EXPECT_EQ(table, before);
}

// A grid repair never writes a grid off the screen or from cells the reader clamped.
TEST(CoverGrid, LeavesRowsItCannotFitAndSaysWhy) {
    std::vector<std::string> lines = ExpansionRowLines(RowCount);
    auto setCell = [&](int row, int cell, const char* value) {
        std::vector<std::string> cells = SplitTabs(lines[size_t(row) + 1]);
        cells[size_t(cell)] = value;
        lines[size_t(row) + 1] = JoinTabs(cells);
    };
    const int bankPage2 = 24, gridWidthCell = 11, mainWidthCell = 5;
    // 446 does not fit a byte, so the reader clamps the cell width to 255. CoverGrid refuses to
    // build a grid from a clamped value.
    setCell(bankPage2, gridWidthCell, "446");
    // Sixteen cells across push Amazon2's grid end to x 882, beyond the 800-wide screen.
    setCell(Amazon2, mainWidthCell, "16");
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    CheckLayout(table);
    const InventoryTable before = table;
    EXPECT_FALSE(CoverGrid(table, bankPage2));
    EXPECT_FALSE(CoverGrid(table, Amazon2));
    EXPECT_EQ(table.Rows, before.Rows);
    EXPECT_EQ(CoverRefusalNote(table, bankPage2),
              "Bank Page2: cells of 446 read as 255; left as it is");
    EXPECT_EQ(CoverRefusalNote(table, Amazon2), "Amazon2: a grid over its cells would end at "
                                                "882,430, outside the 800x600 screen; left as "
                                                "it is");
    // A row the tool can fix has no refusal note.
    EXPECT_EQ(CoverRefusalNote(table, Amazon), "");
}

TEST(CoverGrid, TheWarningNamesTheEdgesThatCoverOrWhyNot) {
    std::vector<std::string> lines = ExpansionRowLines(RowCount);
    std::vector<std::string> cells = SplitTabs(lines[25]);
    cells[11] = "446";
    lines[25] = JoinTabs(cells);
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    CheckLayout(table);
    // Finds the row's node in the warning tree and returns the explanation of its grid warning. If
    // no such line exists, it returns a marker text so that a failed check prints something
    // readable.
    auto explanation = [&](std::string_view row) {
        for (const WarningNode& node : FillWarningTree(table).Nodes)
            if (node.Text == row)
                for (const WarningNode& line : node.Children)
                    if (line.Text == "Grid not covered.") return line.Explanation;
        return std::string("no such line");
    };
    EXPECT_NE(explanation("Amazon").find("set its Right to 628 and its Bottom to 370"),
              std::string::npos)
        << explanation("Amazon");
    EXPECT_NE(explanation("Bank Page2")
                  .find("Fix grid leaves it as it is: cells of 446 read "
                        "as 255."),
              std::string::npos)
        << explanation("Bank Page2");
}

TEST(SetClassGridSize, AllClassesBothResolutions) {
    InventoryTable table = BuiltInTable(false);
    CheckLayout(table);
    const auto gridBefore = PartOf(table, Amazon, PartKind::grid);
    // A class of -1 means every class. The listed rows are the class rows of both resolutions.
    SetClassGridSize(table, -1, 8, 5);
    for (int row : {0, 1, 2, 3, 4, 14, 15, 16, 17, 18, 19, 20, 30, 31}) {
        EXPECT_EQ(PartOf(table, row, PartKind::main).Width, 8) << row;
        EXPECT_EQ(PartOf(table, row, PartKind::main).Height, 5) << row;
    }
    for (int k : TableClasses(table))
        EXPECT_EQ(table.GridSizes[size_t(k)], std::make_pair(8, 5));
    // Only the cell counts in the main part change. The grid part stays as it was, and non-class
    // rows such as the merchant keep their own width.
    EXPECT_EQ(PartOf(table, Amazon, PartKind::grid), gridBefore);
    EXPECT_NE(PartOf(table, 5, PartKind::main).Width, 8);
}

TEST(SetClassGridSize, OneClassClearsItsWarning) {
    InventoryTable table = BuiltInTable(false);
    PartOf(table, Amazon2, PartKind::main).Height = 5;
    CheckLayout(table);
    ASSERT_TRUE(HasWarning(table.Rows[Amazon2], WarningBit::InvalidGridSize));
    // Setting class 0 fixes both Amazon rows and clears the warning directly, without another
    // CheckLayout.
    SetClassGridSize(table, 0, 10, 4);
    EXPECT_FALSE(HasWarning(table.Rows[Amazon2], WarningBit::InvalidGridSize));
    EXPECT_EQ(PartOf(table, Amazon2, PartKind::main).Height, 4);
    EXPECT_EQ(PartOf(table, 1, PartKind::main).Width, 10);
    SetClassGridSize(table, 6, 300, -4); // counts fit a byte
    // The counts are clamped to 0..255, so 300 becomes 255 and -4 becomes 0 on class 6's rows, 15
    // and 31.
    EXPECT_EQ(PartOf(table, 31, PartKind::main).Width, 255);
    EXPECT_EQ(PartOf(table, 15, PartKind::main).Height, 0);
}

} // namespace
