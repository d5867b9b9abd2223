#include <gtest/gtest.h>

#include "engine/document/table_diff.h"
#include "table_text.h"

namespace {

InventoryTable ExpansionTable() {
    return ReadText(ResourceText("InventoryE.Txt"));
}

// The editor compares the table it holds, edited or compiled-in, not the file it came from.
TEST(TableDiff, ComparesTablesAsTheirSaveWritesThem) {
    const InventoryTable read = ExpansionTable();
    InventoryTable edited = read;
    edited.Rows[17].Part(PartKind::grid).Left = 99;
    const std::string oldText = std::to_string(read.Rows[17].Part(PartKind::grid).Left);

    const TableDifferences differences = DiffTables(edited, read);
    const std::vector<CellDifference> expected = {
        {"Sorceress2", "gridLeft", "99", oldText, 17, PartIndex(PartKind::grid)}};
    EXPECT_EQ(differences.Cells, expected);
    EXPECT_TRUE(differences.OnlyInA.empty());
    EXPECT_TRUE(differences.OnlyInB.empty());

    // Without a file layout the game's layout is compared: it writes the unused hireling
    // main sizes -1 where the game's own file holds 0.
    InventoryTable builtIn = read;
    builtIn.Source = {};
    const std::vector<CellDifference> sizes = {{"Hireling", "gridX", "-1", "0", 13, 0},
                                               {"Hireling", "gridY", "-1", "0", 13, 0}};
    EXPECT_EQ(DiffTables(builtIn, read).Cells, sizes);
}

// Rows the other table lacks are named as their own table spells them, in file order.
TEST(TableDiff, ListsRowsOnOneSide) {
    const InventoryTable resurrected = ReadText(JoinLines(ResurrectedLines(true), "\n"));
    const TableDifferences differences = DiffTables(resurrected, ExpansionTable());
    EXPECT_EQ(differences.OnlyInA, (std::vector<std::string>{"Warlock", "Warlock2"}));
    EXPECT_EQ(differences.OnlyInB.size(), size_t(4));
    EXPECT_TRUE(differences.Cells.empty());
}

} // namespace
