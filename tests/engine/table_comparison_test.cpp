/*
 * Tests comparing the document table with another table. The differences are kept current through
 * edits and undo, the overlay frames the compared row's parts beneath the document's own, and a
 * difference list leads to rows and parts. The fixture loads the built-in expansion table, selects
 * the Amazon800 row and its grid part, and copies the table as the compared one. It then moves
 * that copy's main panel 20 pixels left, so exactly one cell, invLeft, differs. Free tests cover
 * ChangedParts, ReadOtherTable's error prompt and the wording and targets of difference lines.
 */
#include <gtest/gtest.h>

#include "editing_tables.h"
#include "engine/core/editor_core.h"
#include "engine/editing/difference_list.h"
#include "engine/preview/overlay_draw.h"
#include "row_numbers.h"
#include "scripted_prompt.h"
#include "table_text.h"
#include "temp_folder.h"

namespace {

// Part indexes as ints, compared with the Part fields of differences and navigation targets.
constexpr int Main = PartIndex(PartKind::main);
constexpr int Grid = PartIndex(PartKind::grid);

// Half-open bounds: Right and Bottom lie outside the box.
bool Inside(const PixelBounds& box, int x, int y) {
    return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
}

// The document is the expansion table; the compared table has Amazon2's panel 20 pixels
// further left.
class ComparisonTest : public testing::Test {
protected:
    // The layer, row and part are set before the copy is taken, so other_ matches the document
    // except for the single edit below.
    void SetUp() override {
        engine_.ReplaceTable(BuiltInTable(false));
        engine_.SetGridLayer(true);
        engine_.SelectRow(Amazon800);
        engine_.SelectPart(PartKind::grid);
        other_ = engine_.Table();
        // The compared main panel's left edge becomes the document's Left minus 20.
        PartOf(other_, Amazon800, PartKind::main).Left -= 20;
    }
    const TablePart& OwnMain() const {
        return engine_.Table().Rows[Amazon800].Part(PartKind::main);
    }
    // A pixel of the compared panel's left frame, clear of the document's own parts.
    std::pair<int, int> ComparedFramePixel() const {
        const TablePart& m = OwnMain();
        return {m.Left - 21, (m.Top + m.Bottom) / 2};
    }
    uint32_t OverlayAt(std::pair<int, int> at) const {
        return engine_.Layers().Overlay.Pixel(at.first, at.second);
    }

    // Tests queue answers in Answers and read what was shown from Shown. Declared before engine_,
    // which takes it by reference.
    ScriptedPrompt prompt_;
    EditorCore engine_{prompt_};
    InventoryTable other_;
};

// Only the document is split again: the result is the full comparison's, edit after edit.
TEST_F(ComparisonTest, DifferencesFollowEditsAndUndo) {
    // The file name given is kept as ComparedFile for display.
    engine_.CompareWith(other_, "/mods/Other.txt");
    EXPECT_EQ(engine_.ComparedFile(), "/mods/Other.txt");
    const TableDifferences first = engine_.Differences();
    ASSERT_EQ(first.Cells.size(), size_t(1));
    EXPECT_EQ(first.Cells[0].Column, "invLeft");
    EXPECT_EQ(first.Cells[0].Part, Main);
    // The kept differences must equal a fresh full DiffTables of both tables.
    EXPECT_EQ(first.Cells, DiffTables(engine_.Table(), other_).Cells);

    // Moving the document's main panel left by 20 matches the compared table, so no difference is
    // left.
    engine_.SetPartValue(Amazon800, PartKind::main, Edge::Left, OwnMain().Left - 20);
    EXPECT_TRUE(engine_.Differences().Same());
    // A new grid Top differs from the compared table. Each Undo then restores the state before one
    // edit and the differences follow it back.
    engine_.SetPartValue(Amazon800, PartKind::grid, Edge::Top, 3);
    const TableDifferences edited = engine_.Differences();
    EXPECT_EQ(edited.Cells, DiffTables(engine_.Table(), other_).Cells);
    ASSERT_EQ(edited.Cells.size(), size_t(1));
    EXPECT_EQ(edited.Cells[0].Column, "gridTop");
    EXPECT_TRUE(engine_.Undo());
    EXPECT_TRUE(engine_.Differences().Same());
    EXPECT_TRUE(engine_.Undo());
    EXPECT_EQ(engine_.Differences().Cells, first.Cells);

    // EndComparison clears the comparing state, the differences and the file name together.
    engine_.EndComparison();
    EXPECT_FALSE(engine_.Comparing());
    EXPECT_TRUE(engine_.Differences().Same());
    EXPECT_EQ(engine_.ComparedFile(), "");
}

TEST_F(ComparisonTest, TheOverlayFramesTheComparedRowBelowTheDocumentsOwn) {
    // Before CompareWith nothing is drawn at the compared frame pixel.
    const auto at = ComparedFramePixel();
    engine_.DrawOverlay(PartKind::grid);
    EXPECT_EQ(OverlayAt(at), 0u);

    engine_.CompareWith(other_, "Other.txt");
    EXPECT_TRUE(engine_.ComparedOverlayShown());
    engine_.DrawOverlay(PartKind::grid);
    // While comparing, the compared panel's frame is drawn in its own colour.
    EXPECT_EQ(OverlayAt(at), OverlayComparedColor);
    // Where both tables have the same rectangle the document's own colour shows.
    const TablePart& grid = engine_.Table().Rows[Amazon800].Part(PartKind::grid);
    // The grid is at the same place in both tables, so the document's selected-frame colour covers
    // the compared frame. The document's main frame keeps the part colour.
    EXPECT_EQ(OverlayAt({grid.Left - 1, grid.Top + 1}), OverlaySelectedFrame);
    EXPECT_EQ(OverlayAt({OwnMain().Left - 1, at.second}), OverlayPartColor);

    // Switched off, the frame is cleared and the preview is told to compose it again.
    engine_.ShowComparedOverlay(false);
    // Drawing after switching the overlay off clears the compared pixel and records it in the
    // Stale bounds.
    engine_.DrawOverlay(PartKind::grid);
    EXPECT_EQ(OverlayAt(at), 0u);
    EXPECT_TRUE(Inside(engine_.Layers().Stale, at.first, at.second));

    // Turning the overlay back on does not bring the frame back once the comparison has ended.
    engine_.ShowComparedOverlay(true);
    engine_.EndComparison();
    engine_.DrawOverlay(PartKind::grid);
    EXPECT_EQ(OverlayAt(at), 0u);
}

// The compared row is marked unused, so no pixel of the whole overlay may carry the compared
// colour.
TEST_F(ComparisonTest, ARowTheComparedTableLacksDrawsNothingOfIt) {
    other_.Rows[Amazon800].Used = false;
    engine_.CompareWith(other_, "Other.txt");
    engine_.DrawOverlay(PartKind::grid);
    const Bitmap32& overlay = engine_.Layers().Overlay;
    for (int y = 0; y < overlay.Height(); ++y)
        for (int x = 0; x < overlay.Width(); ++x)
            ASSERT_NE(overlay.Pixel(x, y), OverlayComparedColor) << x << "," << y;
}

// DrawRowOverlay draws the compared row only when a row pointer is passed. ChangedParts between
// the two results must cover the moved head's frame, one pixel left of its Left, and must be empty
// for identical results.
TEST(ComparedOverlay, ChangedPartsCoverTheComparedPartsThatMoved) {
    const InventoryTable table = BuiltInTable(false);
    TableRow moved = table.Rows[Amazon800];
    moved.Part(PartKind::head).Left -= 40;
    Bitmap32 overlay(ScreenWidth, ScreenHeight, 0);
    const RowOverlay before = DrawRowOverlay(overlay, table.Rows[Amazon800], Grid, false, &moved);
    const RowOverlay after = DrawRowOverlay(overlay, table.Rows[Amazon800], Grid, false);
    const PixelBounds changed = ChangedParts(before, after);
    const TablePart& head = moved.Part(PartKind::head);
    EXPECT_TRUE(Inside(changed, head.Left - 1, head.Top));
    EXPECT_TRUE(ChangedParts(before, before).Empty());
}

// The non-number cell makes ReadOtherTable return nothing after one Ok prompt. rfind(x, 0) == 0
// checks that the details start with the path and ": ". The well-formed file then reads without
// another prompt.
TEST_F(ComparisonTest, AnUnreadableTableIsReportedNamingTheFile) {
    TempFolder folder;
    const std::string path = folder.Write("Other.txt", "Name\tinvLeft\r\nAmazon\tx\r\n");
    prompt_.Answers = {PromptButton::Ok};
    EXPECT_FALSE(engine_.ReadOtherTable(path));
    ASSERT_EQ(prompt_.Shown.size(), size_t(1));
    EXPECT_EQ(prompt_.Shown[0].Text, "Invalid Inventory.txt file format.");
    EXPECT_EQ(prompt_.Shown[0].Details.rfind(path + ": ", 0), size_t(0))
        << prompt_.Shown[0].Details;

    const std::string good = folder.Write("Good.txt", ComposedText(other_));
    const auto read = engine_.ReadOtherTable(good);
    ASSERT_TRUE(read);
    EXPECT_TRUE(DiffTables(*read, other_).Same());
    EXPECT_EQ(prompt_.Shown.size(), size_t(1));
}

// The list words each line as `table diff` does; a double click on a cell's line leads to
// its panel and selects the part of its column, the main part included.
TEST(DifferenceList, LinesNameRowColumnAndBothValuesAndLeadToThePart) {
    const InventoryTable a = BuiltInTable(false);
    InventoryTable b = a;
    PartOf(b, Amazon800, PartKind::main).Left += 5;
    PartOf(b, Amazon800, PartKind::grid).Top += 2;
    const TableDifferences differences = DiffTables(a, b);
    // The header node carries the file name and the count, with one child per differing cell in
    // the order of differences.Cells.
    const WarningNode node = DifferencesNode(differences, "Other.txt");
    EXPECT_EQ(node.Text, "Differences with Other.txt (2)");
    ASSERT_EQ(node.Children.size(), size_t(2));
    const WarningNode& left = node.Children[0];
    EXPECT_EQ(left.Text, DifferenceLine(differences.Cells[0]));
    const std::string oldLeft = std::to_string(a.Rows[Amazon800].Part(PartKind::main).Left);
    const std::string newLeft = std::to_string(b.Rows[Amazon800].Part(PartKind::main).Left);
    EXPECT_EQ(left.Text,
              "row 'Amazon2', column 'invLeft': '" + oldLeft + "' in A, '" + newLeft + "' in B");

    // The chosen part here is Grid, so the targets show whether a line overrides it.
    const ChooserState gridChosen{1, 1, 0, Grid};
    struct Case {
        const WarningNode& Line;
        int Part;
    };
    // Each cell's line leads to its column's part: the invLeft line gives Main although Grid is
    // chosen, and the target's Resolution comes out 1 for both.
    for (const Case& c : {Case{node.Children[0], Main}, Case{node.Children[1], Grid}}) {
        const auto target = WarningTarget(a, c.Line.RowByte, c.Line.PartByte, gridChosen);
        ASSERT_TRUE(target) << c.Line.Text;
        EXPECT_EQ(target->Part, c.Part) << c.Line.Text;
        EXPECT_EQ(target->Resolution, 1);
    }
    // A warning line's part byte 0 still leaves the chosen part as it is.
    EXPECT_EQ(WarningTarget(a, Amazon800, 0, gridChosen)->Part, Grid);
    // The header node itself leads nowhere.
    EXPECT_FALSE(WarningTarget(a, node.RowByte, node.PartByte, gridChosen));

    // Identical tables give a header saying "none" instead of a count.
    EXPECT_EQ(DifferencesNode(DiffTables(a, a), "Other.txt").Text,
              "Differences with Other.txt: none");
}

// The two tables have rows the other lacks, giving six lines: two only in A, then those only in B.
// No such line leads to a target, even with a default chooser state.
TEST(DifferenceList, RowsOnOneSideLeadNowhere) {
    const InventoryTable resurrected = ReadText(JoinLines(ResurrectedLines(true), "\n"));
    const TableDifferences differences = DiffTables(resurrected, BuiltInTable(false));
    const WarningNode node = DifferencesNode(differences, "Other.txt");
    ASSERT_EQ(node.Children.size(), size_t(6));
    EXPECT_EQ(node.Children[0].Text, "only in A: row 'Warlock'");
    EXPECT_EQ(node.Children[2].Text, OnlyInLine('B', differences.OnlyInB[0]));
    for (const WarningNode& line : node.Children)
        EXPECT_FALSE(WarningTarget(resurrected, line.RowByte, line.PartByte, {})) << line.Text;
}

} // namespace
