/*
 * Tests the InventoryTable helpers: ClearTable, CopyTable, the row kind tests, the used flags set
 * after a read, PartUsedByValues, and the rows listed for each layout mode. FilledTable gives
 * every table-wide, row and part field a value unlike a default table's, so each test can tell
 * which fields a helper changed, kept or copied.
 */
#include "engine/document/inventory_table.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

InventoryTable FilledTable() {
    InventoryTable table;
    table.Classic = true;
    table.GridSizes[3] = {10, 4};
    table.RowWarned[7] = true;
    for (int r = 0; r < RowCount; ++r) {
        auto& row = table.Rows[r];
        row.Used = true;
        row.Warnings = uint8_t(r % 32);
        row.Overlap[r % 11] = true;
        for (int p = 0; p < PartCount; ++p)
            row.Parts[p] = {true, r, p, -r, -p, uint8_t(r + p), uint8_t(200 + p)};
    }
    return table;
}

// ClearTable zeroes every part value but keeps each part's Used flag true, and clears each row's
// Used. Classic, GridSizes, RowWarned, Warnings and Overlap are left as they were.
TEST(InventoryTable, ClearZeroesValuesAndRowFlagsButKeepsPartFlagsAndWarnings) {
    InventoryTable table = FilledTable();
    ClearTable(table);
    EXPECT_TRUE(table.Classic);
    EXPECT_EQ(table.GridSizes[3], std::make_pair(10, 4));
    EXPECT_TRUE(table.RowWarned[7]);
    for (int r = 0; r < RowCount; ++r) {
        const auto& row = table.Rows[r];
        EXPECT_FALSE(row.Used);
        EXPECT_EQ(row.Warnings, r % 32);
        EXPECT_TRUE(row.Overlap[r % 11]);
        for (const auto& part : row.Parts)
            EXPECT_EQ(part, (TablePart{true, 0, 0, 0, 0, 0, 0}));
    }
}

TEST(InventoryTable, CopyCarriesEveryField) {
    InventoryTable source = FilledTable();
    InventoryTable destination;
    // The destination starts as a default table, so equality shows that every field, Classic
    // included, came across.
    CopyTable(source, destination);
    EXPECT_EQ(destination, source);
    EXPECT_TRUE(IsClassic(destination));
}

TEST(InventoryTable, RowKinds) {
    struct Case {
        int Row;
        bool Character, GridPanel, Hireling;
    };
    // Rows 5 to 12 and 21 to 28 are grid panels, 13 and 29 are hirelings, and the other listed
    // rows are character rows. Each listed row is exactly one kind.
    const Case cases[] = {
        {0, true, false, false},  {4, true, false, false},  {5, false, true, false},
        {12, false, true, false}, {13, false, false, true}, {14, true, false, false},
        {15, true, false, false}, {16, true, false, false}, {20, true, false, false},
        {21, false, true, false}, {28, false, true, false}, {29, false, false, true},
        {30, true, false, false}, {31, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        EXPECT_EQ(IsCharacterRow(c.Row), c.Character);
        EXPECT_EQ(IsGridPanelRow(c.Row), c.GridPanel);
        EXPECT_EQ(IsHirelingRow(c.Row), c.Hireling);
    }
}

TEST(InventoryTable, UsedFlagsAfterReadFollowRowKindNotValues) {
    InventoryTable table = FilledTable();
    std::vector<int> expansionRows(RowCount);
    std::iota(expansionRows.begin(), expansionRows.end(), 0);
    // Listing every row as read marks all rows used. Part flags then follow the row kind, whatever
    // the values: grid panels use only parts 0 and 1, hirelings only parts 2 to 5, and other rows
    // every part.
    SetUsedFlagsAfterRead(table, expansionRows);
    for (int r = 0; r < RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(table.Rows[r].Used);
        for (int p = 0; p < PartCount; ++p) {
            bool gridPanel = (r > 4 && r < 13) || (r > 20 && r < 29);
            bool hireling = r == 13 || r == 29;
            bool expected = !((gridPanel && p > 1) || (hireling && (p < 2 || p > 5)));
            EXPECT_EQ(table.Rows[r].Parts[p].Used, expected) << "part " << p;
        }
    }
    // A second call listing only WarlockRow and row 3 leaves Used set on just those two, checked
    // over all TableRowCount rows.
    SetUsedFlagsAfterRead(table, {WarlockRow, 3});
    for (int r = 0; r < TableRowCount; ++r)
        EXPECT_EQ(table.Rows[r].Used, r == 3 || r == WarlockRow) << r;
    EXPECT_TRUE(table.Rows[WarlockRow].Parts[int(PartKind::gloves)].Used);
}

TEST(InventoryTable, UsedByValues) {
    // A part with every edge at -1 and zero sizes counts as absent, both as the main part and as a
    // slot. A height makes only the main part count, while an edge at 0, here Bottom, makes either
    // count.
    const int mainPart = 0, slot = int(PartKind::belt);
    TablePart absent{true, -1, -1, -1, -1, 0, 0};
    EXPECT_FALSE(PartUsedByValues(slot, absent));
    EXPECT_FALSE(PartUsedByValues(mainPart, absent));
    TablePart sized = absent;
    sized.Height = 4;
    EXPECT_TRUE(PartUsedByValues(mainPart, sized));
    EXPECT_FALSE(PartUsedByValues(slot, sized));
    TablePart oneEdge = absent;
    oneEdge.Bottom = 0;
    EXPECT_TRUE(PartUsedByValues(mainPart, oneEdge));
    EXPECT_TRUE(PartUsedByValues(slot, oneEdge));
}

TEST(InventoryTable, RowsOfLayoutModesInChooserOrder) {
    // The expansion 640 rows skip row 8 and end with WarlockRow, and their 800 versions come from
    // OtherResolutionRow. The classic 800 rows are the classic 640 rows plus 16.
    const std::vector<int> m640e = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, WarlockRow};
    EXPECT_EQ(RowsOfLayoutMode(LayoutMode::m640e), m640e);
    std::vector<int> m800e;
    for (int row : m640e)
        m800e.push_back(OtherResolutionRow(row));
    EXPECT_EQ(RowsOfLayoutMode(LayoutMode::m800e), m800e);
    const std::vector<int> m640c = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(RowsOfLayoutMode(LayoutMode::m640c), m640c);
    std::vector<int> m800c;
    for (int row : m640c)
        m800c.push_back(row + 16);
    EXPECT_EQ(RowsOfLayoutMode(LayoutMode::m800c), m800c);
}

} // namespace
