/*
 * Tests History, an undo and redo list bound to one InventoryTable. Record takes a step name and
 * the table as it is before a change, and Undo and Redo put a recorded state back into that table,
 * returning false when there is nothing to move over. Count, RedoCount, UndoName and RedoName
 * describe both directions. The tests cover order, the loss of redo steps after a new change, the
 * hundred-step depth, Clear, and the flags and warning results saved with the table.
 */
#include "engine/editing/history.h"

#include <gtest/gtest.h>

namespace {

// Each change writes a distinct value, so a state is identified by that value; the step is
// named after it.
void Change(History& history, InventoryTable& table, int value) {
    // Recording before the write is what makes Undo bring back the earlier value; recording
    // afterwards would save the new one.
    history.Record("Set " + std::to_string(value), table);
    table.Rows[0].Parts[0].Left = value;
}

int State(const InventoryTable& table) {
    return table.Rows[0].Parts[0].Left;
}

// After two changes from 0, each undo steps one value back and moves one step to the redo side. At
// either end the call returns false and leaves the table as it is.
TEST(History, WorkedSequence) {
    InventoryTable table;
    History history(table);
    Change(history, table, 1);
    Change(history, table, 2);
    EXPECT_EQ(history.Count(), 2u);

    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(State(table), 1);
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_EQ(history.RedoCount(), 1u);

    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(State(table), 0);
    EXPECT_EQ(history.Count(), 0u);
    EXPECT_EQ(history.RedoCount(), 2u);
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(State(table), 0);

    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(State(table), 1);
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_EQ(history.RedoCount(), 1u);
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(State(table), 2);
    EXPECT_EQ(history.Count(), 2u);
    EXPECT_EQ(history.RedoCount(), 0u);
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(State(table), 2);
}

// The history starts from the table as built, with one nonzero cell. Refusing undo and redo must
// not reset that cell to a default table's value.
TEST(History, EmptyHistoryOnlyRefuses) {
    InventoryTable table;
    table.Rows[3].Parts[1].Right = 77;
    History history(table);
    EXPECT_FALSE(history.Undo());
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(table.Rows[3].Parts[1].Right, 77);
}

// Undoing to 1 and then writing 5 drops the step to 2, so the undo chain then runs 5, 1, 0.
TEST(History, NewChangeAfterUndoEndsRedoChain) {
    InventoryTable table;
    History history(table);
    Change(history, table, 1);
    Change(history, table, 2);
    ASSERT_TRUE(history.Undo());
    Change(history, table, 5);
    EXPECT_EQ(history.RedoCount(), 0u);
    EXPECT_FALSE(history.Redo());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(State(table), 1);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(State(table), 0);
}

TEST(History, StepsAreNamedForBothDirections) {
    InventoryTable table;
    History history(table);
    EXPECT_EQ(history.UndoName(), "");
    Change(history, table, 1);
    Change(history, table, 2);
    EXPECT_EQ(history.UndoName(), "Set 2");
    EXPECT_EQ(history.RedoName(), "");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.UndoName(), "Set 1");
    EXPECT_EQ(history.RedoName(), "Set 2");
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(history.UndoName(), "Set 2");
    EXPECT_EQ(history.RedoName(), "");
}

TEST(History, AHundredChangesAllUndoAndRedo) {
    InventoryTable table;
    History history(table);
    for (int v = 1; v <= 100; ++v)
        Change(history, table, v);
    for (int v = 99; v >= 0; --v) {
        ASSERT_TRUE(history.Undo());
        ASSERT_EQ(State(table), v);
    }
    EXPECT_FALSE(history.Undo());
    for (int v = 1; v <= 100; ++v) {
        ASSERT_TRUE(history.Redo());
        ASSERT_EQ(State(table), v);
    }
    EXPECT_FALSE(history.Redo());
}

// With 102 changes only the last 100 steps remain. Undoing them all stops at 2, the state before
// the third change, so values 1 and 0 can no longer be reached.
TEST(History, OnlyTheLastHundredOfMoreChanges) {
    InventoryTable table;
    History history(table);
    for (int v = 1; v <= 102; ++v)
        Change(history, table, v);
    for (int undo = 1; undo <= 100; ++undo)
        ASSERT_TRUE(history.Undo()) << undo;
    EXPECT_EQ(State(table), 2);
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(State(table), 2);
    for (int v = 3; v <= 102; ++v) {
        ASSERT_TRUE(history.Redo());
        ASSERT_EQ(State(table), v);
    }
}

// Clear empties both lists but leaves the table at its current value, 1.
TEST(History, ClearForgetsBothDirections) {
    InventoryTable table;
    History history(table);
    Change(history, table, 1);
    Change(history, table, 2);
    ASSERT_TRUE(history.Undo());
    history.Clear();
    EXPECT_EQ(history.Count(), 0u);
    EXPECT_EQ(history.RedoCount(), 0u);
    EXPECT_FALSE(history.Undo());
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(State(table), 1);
}

// The recorded state carries Warnings, RowWarned and Classic as well as part values, so one undo
// resets all three.
TEST(History, RestoresFlagsAndWarningResults) {
    InventoryTable table;
    History history(table);
    table.Rows[5].Warnings = 16;
    table.RowWarned[5] = true;
    history.Record("Check", table);
    table.Rows[5].Warnings = 0;
    table.RowWarned[5] = false;
    table.Classic = true;
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(table.Rows[5].Warnings, 16);
    EXPECT_TRUE(table.RowWarned[5]);
    EXPECT_FALSE(table.Classic);
}

} // namespace
