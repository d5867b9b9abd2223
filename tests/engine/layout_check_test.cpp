/*
 * Tests CheckLayout, which stores warning bits and a RowWarned flag for each row of an
 * InventoryTable, and the warning tree built from those results. FillWarningTree turns row, file
 * and clamp warnings into captioned nodes carrying row and part bytes. FindNodeToReselect finds a
 * node again from a remembered row byte, and WarningTarget maps a double-clicked node to a chooser
 * state. Tables start from BuiltInTable, CleanRow or a read of the InventoryE.Txt resource. The
 * tests then move edges or sizes to cause one problem at a time, running CheckLayout before
 * FillWarningTree reads its results.
 */
#include "engine/editing/layout_check.h"
#include "engine/editing/warning_tree.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editing_tables.h"
#include "table_text.h"

namespace {

// Amazon's row in each resolution, 16 rows apart.
constexpr int Amazon = 0, Amazon2 = 16;

std::vector<std::string> ChildTexts(const WarningNode& node) {
    std::vector<std::string> texts;
    for (const auto& child : node.Children)
        texts.push_back(child.Text);
    return texts;
}

// Built-in layouts raise only GridNotCovered, on every checked row except the two hirelings. The
// classic loop checks only its first 12 rows, so the tree counts 12 classic and 30 expansion
// warnings.
TEST(CheckLayout, BuiltInTablesOnlyMissGridCover) {
    for (bool classic : {true, false}) {
        InventoryTable table = BuiltInTable(classic);
        CheckLayout(table);
        int rows = classic ? 12 : 32;
        for (int r = 0; r < rows; ++r) {
            bool hireling = r == 13 || r == 29;
            EXPECT_EQ(table.Rows[r].Warnings, hireling ? 0 : BitOf(WarningBit::GridNotCovered))
                << "classic " << classic << " row " << r;
            EXPECT_EQ(table.RowWarned[r], !hireling);
        }
        WarningTree tree = FillWarningTree(table);
        EXPECT_EQ(tree.Count, classic ? 12 : 30);
        EXPECT_EQ(tree.Caption, classic ? "Warnings (12)" : "Warnings (30)");
        ASSERT_FALSE(tree.Nodes.empty());
        EXPECT_EQ(tree.Nodes[0].Text, "Amazon");
        EXPECT_EQ(ChildTexts(tree.Nodes[0]), std::vector<std::string>{"Grid not covered."});
    }
}

// The built-in Amazon grid spans 287 between its edges, while main Width times grid Width gives
// 290.
TEST(CheckLayout, AmazonGridIsOnePixelShortOfItsCells) {
    InventoryTable table = BuiltInTable(false);
    const auto& g = PartOf(table, Amazon, PartKind::grid);
    EXPECT_EQ(g.Right - g.Left, 287);
    EXPECT_EQ(PartOf(table, Amazon, PartKind::main).Width * g.Width, 290);
}

// Amazon at 10x4 sets GridSizes[0]. Amazon2 at 10x5, in the other resolution, disagrees with it
// and is flagged, and the text names the expected size.
TEST(CheckLayout, ClassGridSizesDifferBetweenResolutions) {
    InventoryTable table = BuiltInTable(false);
    PartOf(table, Amazon, PartKind::main).Width = 10;
    PartOf(table, Amazon, PartKind::main).Height = 4;
    PartOf(table, Amazon2, PartKind::main).Width = 10;
    PartOf(table, Amazon2, PartKind::main).Height = 5;
    CheckLayout(table);
    EXPECT_FALSE(HasWarning(table.Rows[Amazon], WarningBit::InvalidGridSize));
    EXPECT_TRUE(HasWarning(table.Rows[Amazon2], WarningBit::InvalidGridSize));
    EXPECT_EQ(table.GridSizes[0], std::make_pair(10, 4));

    WarningTree tree = FillWarningTree(table);
    auto amazon2 = std::find_if(tree.Nodes.begin(), tree.Nodes.end(),
                                [](const WarningNode& n) { return n.Text == "Amazon2"; });
    ASSERT_NE(amazon2, tree.Nodes.end());
    EXPECT_EQ(ChildTexts(*amazon2)[0], "Invalid grid size (10x5). Must be 10x4.");
    // A row node carries minus its row less 10, here -26 for row 16.
    EXPECT_EQ(amazon2->RowByte, -Amazon2 - 10);
}

// In a classic table sizes are recorded but never flagged. GridSizes[0] takes Amazon's changed
// 3x4, GridSizes[5] stays 0x0, and row 16 is not warned at all.
TEST(CheckLayout, ClassicTableNeverFlagsGridSize) {
    InventoryTable table = BuiltInTable(true);
    PartOf(table, Amazon, PartKind::main).Width = 3;
    PartOf(table, 16, PartKind::main).Width = 12;
    CheckLayout(table);
    for (const auto& row : table.Rows)
        EXPECT_FALSE(HasWarning(row, WarningBit::InvalidGridSize));
    EXPECT_EQ(table.GridSizes[0], std::make_pair(3, 4));
    EXPECT_EQ(table.GridSizes[5], std::make_pair(0, 0));
    EXPECT_FALSE(table.RowWarned[16]);
}

// Rect fields read left, right, top, bottom. With true, the hits here are cases where a corner of
// the second rect lies within the first, edges included, so an enclosing rect with no corner
// inside is not a hit. With false, an equal rect passes and one a pixel wider does not.
TEST(TestParts, BoundsAreInclusiveAndOneSided) {
    PartRect a{100, 200, 100, 200};
    EXPECT_TRUE(TestParts(a, {200, 300, 150, 250}, true)); // top-left on a's right edge
    EXPECT_FALSE(TestParts(a, {201, 300, 150, 250}, true));
    EXPECT_FALSE(TestParts({120, 180, 120, 180}, {50, 250, 50, 250}, true)); // encloses
    EXPECT_TRUE(TestParts(a, {100, 200, 100, 200}, false));
    EXPECT_FALSE(TestParts(a, {100, 201, 100, 200}, false));
    EXPECT_TRUE(TestParts(a, {300, 150, 300, 150}, true)); // bottom-right corner only
}

// A class row whose parts lie apart inside its panel, so each case adds one problem.
InventoryTable CleanRow() {
    // Main spans 0 to 1000 and serves as the panel, and the grid spans 10 to 67 with 2x2 cells of
    // 29. Parts 2 onward sit in 40-pixel boxes, 60 apart along one line, so no two touch.
    InventoryTable table = BuiltInTable(false);
    TableRow& row = table.Rows[Amazon];
    SetEdges(row.Part(PartKind::main), 0, 1000, 0, 1000);
    row.Part(PartKind::main).Width = 2;
    row.Part(PartKind::main).Height = 2;
    SetEdges(row.Part(PartKind::grid), 10, 67, 10, 67);
    row.Part(PartKind::grid).Width = 29;
    row.Part(PartKind::grid).Height = 29;
    for (int p = 2; p < PartCount; ++p)
        SetEdges(row.Parts[p], 100 + p * 60, 140 + p * 60, 500, 540);
    return table;
}

TEST(CheckLayout, OverlapsOfTwoPartsCountTwo) {
    InventoryTable table = CleanRow();
    CheckLayout(table);
    ASSERT_EQ(table.Rows[Amazon].Warnings, 0);

    // Gloves' top at 540 lies on the torso's bottom edge, and the inclusive bounds count that as
    // an overlap. Overlap is indexed by part kind less one.
    SetEdges(PartOf(table, Amazon, PartKind::gloves), 300, 310, 540, 580); // on torso's edge
    CheckLayout(table);
    EXPECT_EQ(table.Rows[Amazon].Warnings, BitOf(WarningBit::Overlaps));
    EXPECT_TRUE(table.Rows[Amazon].Overlap[int(PartKind::torso) - 1]);
    EXPECT_TRUE(table.Rows[Amazon].Overlap[int(PartKind::gloves) - 1]);

    // The other rows' built-in warnings are cleared so the tree holds only Amazon. The two marked
    // parts count as two warnings under one "Overlaps." node, whose row byte is -1.
    InventoryTable only = table;
    for (int r = 1; r < RowCount; ++r)
        only.Rows[r].Warnings = 0, only.RowWarned[r] = false;
    WarningTree tree = FillWarningTree(only);
    EXPECT_EQ(tree.Count, 2);
    EXPECT_EQ(tree.Caption, "Warnings (2)");
    ASSERT_EQ(tree.Nodes.size(), 1u);
    const WarningNode& overlaps = tree.Nodes[0].Children.at(0);
    EXPECT_EQ(overlaps.Text, "Overlaps.");
    EXPECT_EQ(overlaps.RowByte, -1);
    ASSERT_EQ(overlaps.Children.size(), 2u);
    EXPECT_EQ(overlaps.Children[0].Text, "Torso");
    EXPECT_EQ(overlaps.Children[1].Text, "Gloves");
    EXPECT_EQ(overlaps.Children[1].RowByte, Amazon);
    EXPECT_EQ(overlaps.Children[1].PartByte, int(PartKind::gloves));
}

TEST(CheckLayout, SlotOnePixelOutsidePanelIsUnclickable) {
    InventoryTable table = CleanRow();
    // Gloves' right edge at 1000 lies on the panel's edge and passes; at 1001 it is a pixel
    // outside and the part becomes unclickable.
    SetEdges(PartOf(table, Amazon, PartKind::gloves), 960, 1000, 500, 540);
    CheckLayout(table);
    EXPECT_EQ(table.Rows[Amazon].Warnings, 0);
    PartOf(table, Amazon, PartKind::gloves).Right = 1001;
    CheckLayout(table);
    EXPECT_EQ(table.Rows[Amazon].Warnings, BitOf(WarningBit::Unclickable));
}

TEST(CheckLayout, NoGridAndEmptyTree) {
    InventoryTable table = CleanRow();
    // With main Height 0 the grid has no rows, and Bottom is set to match, so NoGrid is the only
    // warning raised.
    PartOf(table, Amazon, PartKind::main).Height = 0;
    PartOf(table, Amazon, PartKind::grid).Bottom = 9; // 0 rows of 29, less one
    CheckLayout(table);
    EXPECT_EQ(table.Rows[Amazon].Warnings, BitOf(WarningBit::NoGrid));

    // A default table, checked and then cleared, yields no nodes and a caption without a count.
    InventoryTable empty;
    CheckLayout(empty);
    ClearWarnings(empty);
    WarningTree tree = FillWarningTree(empty);
    EXPECT_TRUE(tree.Nodes.empty());
    EXPECT_EQ(tree.Caption, "Warnings");
}

TEST(CheckLayout, HostileEdgesDoNotOverflow) {
    InventoryTable table = BuiltInTable(false);
    // Full int32 edges overflow a width taken by subtraction in 32 bits. The check must still
    // finish with GridNotCovered.
    SetEdges(PartOf(table, 5, PartKind::grid), INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX);
    CheckLayout(table);
    EXPECT_TRUE(HasWarning(table.Rows[5], WarningBit::GridNotCovered));
}

TEST(WarningTree, ReselectsFirstNodeOfRememberedRow) {
    InventoryTable table = BuiltInTable(false);
    CheckLayout(table);
    WarningTree tree = FillWarningTree(table);
    // Row node bytes are minus the row less 10, so -13 finds row 3's node at path {3}, since rows
    // 0 to 2 each have a node before it. Part byte 3 finds that node's first line at {3, 0}, and
    // NoSelectedRowByte finds nothing.
    auto rowNode = FindNodeToReselect(tree, -3 - 10);
    ASSERT_TRUE(rowNode);
    EXPECT_EQ(*rowNode, std::vector<int>{3});
    auto line = FindNodeToReselect(tree, 3);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, (std::vector<int>{3, 0}));
    EXPECT_FALSE(FindNodeToReselect(tree, NoSelectedRowByte));
}

TEST(WarningTree, DoubleClickTargets) {
    const InventoryTable table = ReadText(ResourceText("InventoryE.Txt"));
    ChooserState classic{0, 0, 2, 4};
    // Row nodes and the "Overlaps." node give no target.
    EXPECT_FALSE(WarningTarget(table, -10, 0, classic)); // a row node
    EXPECT_FALSE(WarningTarget(table, -1, 0, classic));  // "Overlaps."

    struct Case {
        int row, part;
        ChooserState now, expected;
    } cases[] = {
        {14, 0, {0, 0, 2, 4}, {1, 0, 13, 4}}, // Druid from Classic switches to Expansion
        {0, 11, {1, 1, 2, 4}, {1, 0, 0, 11}}, // Gloves under "Overlaps."
        {8, 0, {1, 0, 2, 4}, {0, 0, 8, 4}},   // a bank page needs Classic
        {25, 0, {1, 0, 2, 3}, {1, 1, 8, 3}},  // Transmogrify Box2 in the expansion list
        {25, 0, {0, 0, 2, 3}, {0, 1, 9, 3}},  // and in the classic one
        {28, 0, {0, 0, 0, 1}, {1, 1, 11, 1}}, // Big Bank Page2
    };
    for (const auto& c : cases) {
        auto target = WarningTarget(table, c.row, c.part, c.now);
        ASSERT_TRUE(target) << c.row;
        EXPECT_EQ(*target, c.expected) << c.row;
    }
}

} // namespace

TEST(WarningTree, ClampedSizesAreListedWithRowPartAndValue) {
    // Amazon's torso Width (cell 23 of its line) and Barbarian2's gloves Height out of a byte.
    std::vector<std::string> lines = SplitCrLf(ResourceText("InventoryE.Txt"));
    auto setCell = [&](const std::string& row, size_t cell, const std::string& value) {
        for (std::string& line : lines)
            if (line.rfind(row + "\t", 0) == 0) {
                std::vector<std::string> cells = SplitTabs(line);
                cells[cell] = value;
                line = JoinTabs(cells);
            }
    };
    // Cells are one name column and then six per part, so 1 + 11 * 6 + 5 is the sixth value of
    // part 11, gloves, in row 20.
    setCell("Amazon", 1 + 3 * 6 + 4, "446");
    setCell("Barbarian2", 1 + 11 * 6 + 5, "-3");
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    CheckLayout(table);
    // 446 does not fit a byte and is stored as 255; -3 is stored as 0.
    EXPECT_EQ(table.Rows[Amazon].Parts[3].Width, 255);

    const WarningTree tree = FillWarningTree(table);
    struct Case {
        std::string Text;
        int Row, Part;
    };
    const Case cases[] = {{"Amazon, Torso Width 446 read as 255.", Amazon, 3},
                          {"Barbarian2, Gloves Height -3 read as 0.", 20, 11}};
    for (const Case& c : cases) {
        auto node = std::find_if(tree.Nodes.begin(), tree.Nodes.end(),
                                 [&](const WarningNode& n) { return n.Text == c.Text; });
        ASSERT_NE(node, tree.Nodes.end()) << c.Text;
        EXPECT_EQ(node->RowByte, c.Row);
        EXPECT_EQ(node->PartByte, c.Part);
        EXPECT_FALSE(node->Explanation.empty());
    }
    // Counted with the layout's own lines.
    const WarningTree layoutOnly = [&] {
        // Dropping Clamps leaves the layout warnings alone, so the difference of 2 is the two
        // clamp lines.
        InventoryTable plain = table;
        plain.Clamps.clear();
        return FillWarningTree(plain);
    }();
    EXPECT_EQ(tree.Count, layoutOnly.Count + 2);
    // A clean read forgets them.
    ReadText(table, ResourceText("InventoryE.Txt"));
    EXPECT_TRUE(table.Clamps.empty());
}

// What the reader found amiss in the file as a whole leads the list, counted, with what it
// means; it names no row, so a double click goes nowhere.
TEST(WarningTree, FileWarningsLeadTheListAndAreCounted) {
    const std::string standard = ResourceText("InventoryE.Txt");
    // Cutting the text three characters into "Assassin2" leaves a truncated last line, and the
    // reader records two file warnings.
    InventoryTable table = ReadText(standard.substr(0, standard.rfind("Assassin2") + 3));
    CheckLayout(table);
    ASSERT_EQ(table.FileWarnings.size(), 2u);
    const WarningTree tree = FillWarningTree(table);
    InventoryTable unwarned = table;
    unwarned.FileWarnings.clear();
    EXPECT_EQ(tree.Count, FillWarningTree(unwarned).Count + 2);
    for (size_t i = 0; i < table.FileWarnings.size(); ++i) {
        // File warnings take the first nodes, in their order, before any row node.
        const WarningNode& node = tree.Nodes[i];
        EXPECT_EQ(node.Text, table.FileWarnings[i]);
        EXPECT_EQ(node.RowByte, FileNoteRowByte);
        EXPECT_FALSE(node.Explanation.empty());
        // FileNoteRowByte names no row, so WarningTarget gives no target.
        EXPECT_FALSE(WarningTarget(table, node.RowByte, node.PartByte, ChooserState{}));
    }
    ReadText(table, standard);
    EXPECT_TRUE(table.FileWarnings.empty());
}
