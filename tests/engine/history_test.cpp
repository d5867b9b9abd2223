#include "engine/editing/history.h"

#include <gtest/gtest.h>

namespace {

// Each change writes a distinct value, so a state is identified by that value.
void Change(History& history, InventoryTable& table, int value) {
    history.SaveState();
    table.Rows[0].Parts[0].Left = value;
}

int State(const InventoryTable& table) {
    return table.Rows[0].Parts[0].Left;
}

TEST(PageHistory, WorkedSequence) {
    InventoryTable table;
    History history(table);
    Change(history, table, 1);
    Change(history, table, 2);
    EXPECT_EQ(history.Count(), 2);

    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(State(table), 1);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(history.RedoCount(), 1);

    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(State(table), 0);
    EXPECT_EQ(history.Count(), 0);
    EXPECT_EQ(history.RedoCount(), 2);
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(State(table), 0);

    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(State(table), 1);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(history.RedoCount(), 1);
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(State(table), 2);
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(history.RedoCount(), 0);
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(State(table), 2);
}

TEST(PageHistory, EmptyHistoryOnlyRefuses) {
    InventoryTable table;
    table.Rows[3].Parts[1].Right = 77;
    History history(table);
    EXPECT_FALSE(history.Undo());
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(table.Rows[3].Parts[1].Right, 77);
}

TEST(PageHistory, NewChangeAfterUndoEndsRedoChain) {
    InventoryTable table;
    History history(table);
    Change(history, table, 1);
    Change(history, table, 2);
    ASSERT_TRUE(history.Undo());
    Change(history, table, 5);
    EXPECT_EQ(history.RedoCount(), 0);
    EXPECT_FALSE(history.Redo());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(State(table), 1);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(State(table), 0);
}

TEST(PageHistory, ClickAfterUndoEndsRedoChain) {
    InventoryTable table;
    History history(table);
    Change(history, table, 1);
    ASSERT_TRUE(history.Undo());
    history.SaveState();
    history.DiscardLast();
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(State(table), 0);
}

TEST(PageHistory, NinetyNineChangesAllUndoAndRedo) {
    InventoryTable table;
    History history(table);
    for (int v = 1; v <= 99; ++v)
        Change(history, table, v);
    for (int v = 98; v >= 0; --v) {
        ASSERT_TRUE(history.Undo());
        ASSERT_EQ(State(table), v);
    }
    EXPECT_FALSE(history.Undo());
    for (int v = 1; v <= 99; ++v) {
        ASSERT_TRUE(history.Redo());
        ASSERT_EQ(State(table), v);
    }
    EXPECT_FALSE(history.Redo());
}

TEST(PageHistory, OnlyTheLastNinetyNineOfMoreChanges) {
    InventoryTable table;
    History history(table);
    for (int v = 1; v <= 101; ++v)
        Change(history, table, v);
    for (int undo = 1; undo <= 99; ++undo)
        ASSERT_TRUE(history.Undo()) << undo;
    EXPECT_EQ(State(table), 2);
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(State(table), 2);
    for (int v = 3; v <= 101; ++v) {
        ASSERT_TRUE(history.Redo());
        ASSERT_EQ(State(table), v);
    }
}

TEST(PageHistory, DiscardAndClear) {
    InventoryTable table;
    History history(table);
    Change(history, table, 1);
    history.SaveState();
    history.DiscardLast();
    EXPECT_EQ(history.Count(), 1);
    history.Clear();
    EXPECT_EQ(history.Count(), 0);
    EXPECT_EQ(history.Start(), 0);
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(State(table), 1);
}

TEST(PageHistory, RestoresFlagsAndWarningResults) {
    InventoryTable table;
    History history(table);
    table.Rows[5].Warnings = 16;
    table.RowWarned[5] = true;
    history.SaveState();
    table.Rows[5].Warnings = 0;
    table.RowWarned[5] = false;
    table.Classic = true;
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(table.Rows[5].Warnings, 16);
    EXPECT_TRUE(table.RowWarned[5]);
    EXPECT_FALSE(table.Classic);
}

} // namespace
