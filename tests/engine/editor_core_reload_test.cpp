/*
 * Tests ReloadTableFromDisk on the expansion inventory table. The fixture loads the table with the
 * Amazon's invLeft set to 1 and selects row 16. A version that parses replaces the table as one
 * undo step and counts as saved. A version that does not parse returns its reason and leaves the
 * table and the history untouched.
 */
#include <gtest/gtest.h>

#include "engine/core/editor_core.h"
#include "engine/core/table_reload.h"
#include "scripted_prompt.h"
#include "table_text.h"

namespace {

// The expansion table's text with the Amazon's invLeft cell set to value.
std::string ExpansionWithAmazonLeft(const std::string& value) {
    std::vector<std::string> lines = SplitCrLf(ResourceText("InventoryE.Txt"));
    std::vector<std::string> cells = SplitTabs(lines[1]);
    cells[1] = value;
    lines[1] = JoinTabs(cells);
    return JoinLines(lines, "\r\n");
}

std::span<const uint8_t> Bytes(const std::string& text) {
    // A view over the string's bytes, with no copy made, so the string must outlive the span.
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class ReloadTest : public testing::Test {
protected:
    void SetUp() override {
        engine_.ReplaceTable(ReadText(ExpansionWithAmazonLeft("1")));
        engine_.SelectRow(16);
    }
    int AmazonLeft() const { return engine_.Table().Rows[0].Part(PartKind::main).Left; }

    ScriptedPrompt prompt_;
    EditorCore engine_{prompt_};
};

// Undoing the outside version brings back what was there and marks it unsaved.
TEST_F(ReloadTest, AnOutsideVersionIsOneUndoStepAndTheSavedState) {
    // A local edit comes first, so the history holds two steps, this edit and the reload.
    engine_.SetPartValue(3, PartKind::main, Edge::Top, 5);
    const std::string theirs = ExpansionWithAmazonLeft("7");
    EXPECT_EQ(ReloadTableFromDisk(engine_, Bytes(theirs)), "");
    EXPECT_EQ(AmazonLeft(), 7);
    EXPECT_EQ(engine_.UndoHistory().UndoName(), "Reload from disk");
    EXPECT_EQ(engine_.UndoHistory().Count(), size_t(2));
    EXPECT_FALSE(engine_.IsModified());
    EXPECT_EQ(engine_.SelectedRow(), 16);

    EXPECT_TRUE(engine_.Undo());
    EXPECT_EQ(AmazonLeft(), 1);
    // After the undo, the edit to row 3 is back, so undo restores the edited state and not the
    // file as it first was.
    EXPECT_EQ(engine_.Table().Rows[3].Part(PartKind::main).Top, 5);
    EXPECT_TRUE(engine_.IsModified());
}

TEST_F(ReloadTest, AVersionThatDoesNotReadLeavesTheDocument) {
    const std::string theirs = ExpansionWithAmazonLeft("x");
    EXPECT_NE(ReloadTableFromDisk(engine_, Bytes(theirs)).find("'x' is not a number"),
              std::string::npos);
    EXPECT_EQ(AmazonLeft(), 1);
    // The failed reload adds no undo step and does not mark the document modified.
    EXPECT_EQ(engine_.UndoHistory().Count(), size_t(0));
    EXPECT_FALSE(engine_.IsModified());
}

} // namespace
