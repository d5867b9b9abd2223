/*
 * Tests for interactive editing in EditorCore on the built-in expansion table, with the grid layer
 * on and the Amazon800 row and grid part selected. Field commits, mouse drags, arrow keys and tool
 * runs all change the selected part. The tests check the clamping rules, the overlay pixels drawn
 * for each state, the info box and zoom box drawing, and that each user action becomes exactly one
 * undo step that also restores the warnings. Selected() lets tests change the table directly,
 * which records no undo step.
 */
#include <gtest/gtest.h>

#include "editing_tables.h"
#include "engine/core/editor_core.h"
#include "engine/editing/layout_check.h"
#include "engine/preview/info_box.h"
#include "engine/preview/overlay_draw.h"
#include "engine/preview/zoom_box.h"
#include "engine/tools/tools_fix_grid.h"
#include "row_numbers.h"
#include "scripted_prompt.h"

namespace {

constexpr PartKind Grid = PartKind::grid, Torso = PartKind::torso;
constexpr PartKind Gloves = PartKind::gloves;

class EditingTest : public testing::Test {
protected:
    void SetUp() override {
        engine_.ReplaceTable(BuiltInTable(false));
        engine_.SetGridLayer(true);
        engine_.SelectRow(Amazon800);
        engine_.SelectPart(Grid);
    }
    // Returns a reference into the engine's table, so assertions see every later change.
    TablePart& Selected() {
        return engine_.TableForSetup().Rows[engine_.SelectedRow()].Part(engine_.SelectedPart());
    }
    void Select(PartKind part, int left, int right, int top, int bottom) {
        engine_.SelectPart(part);
        SetEdges(Selected(), left, right, top, bottom);
    }
    // The six strings returned are the fields the view would show. The tests read Left at 0, Right
    // at 1, Width at 4 and Height at 5.
    EditFields Commit(EditField field, std::string_view text) {
        return engine_.CommitField(field, text);
    }

    ScriptedPrompt prompt_;
    EditorCore engine_{prompt_};
    PointerOptions options_;
};

TEST_F(EditingTest, SizeFieldsParseLenientlyPerPart) {
    engine_.SelectPart(PartKind::main);
    // The same unparsable text gives a different value for main than for grid. A grid width of 0
    // becomes 1.
    EXPECT_EQ(Commit(EditField::Width, "abc")[4], "10");
    EXPECT_EQ(Commit(EditField::Height, "99")[5], "16");
    engine_.SelectPart(Grid);
    EXPECT_EQ(Commit(EditField::Width, "abc")[4], "29");
    EXPECT_EQ(Commit(EditField::Width, "0")[4], "1");
    EXPECT_EQ(Selected().Width, 1);
}

TEST_F(EditingTest, LeftPastRightPushesRightAndDerivesWidth) {
    Select(Torso, 300, 400, 100, 200);
    Selected().Width = 100;
    uint16_t before = engine_.UndoHistory().Count();
    // Moving Left past Right pushes Right to 500, and Width is derived as 500 - 500 = 0.
    EditFields shown = Commit(EditField::Left, "500");
    EXPECT_EQ(shown[0], "500");
    EXPECT_EQ(shown[1], "500");
    EXPECT_EQ(shown[4], "0");
    EXPECT_EQ(Selected().Right, 500);
    EXPECT_EQ(Selected().Width, 0);
    EXPECT_EQ(engine_.UndoHistory().Count(), before + 1u); // one entry, one step
    EXPECT_EQ(engine_.UndoHistory().UndoName(), "Set Torso Left Amazon2");
    // One undo restores all three fields changed by the single commit.
    ASSERT_TRUE(engine_.Undo());
    EXPECT_EQ(Selected().Left, 300);
    EXPECT_EQ(Selected().Right, 400);
    EXPECT_EQ(Selected().Width, 100);
}

TEST_F(EditingTest, RightIsNeverBelowLeft) {
    struct Case {
        int left;
        const char* typed;
        int stored;
    } cases[] = {{-1, "-5", -1}, {-3, "-5", -1}, {10, "-5", 10}, {10, "2000", 1600}};
    for (const auto& c : cases) {
        Select(Torso, c.left, 400, 100, 200);
        Commit(EditField::Right, c.typed);
        EXPECT_EQ(Selected().Right, c.stored) << c.left << " " << c.typed;
    }
}

TEST_F(EditingTest, CommittingWhatIsShownRecordsNothing) {
    Select(Torso, 300, 340, 100, 160);
    Selected().Width = 40;
    Selected().Height = 60;
    EditFields shown = engine_.PartFields();
    uint16_t before = engine_.UndoHistory().Count();
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(Commit(EditField(f), shown[f]), shown);
    EXPECT_EQ(engine_.UndoHistory().Count(), before);
}

TEST_F(EditingTest, WideSlotSizeIsClampedToAByte) {
    Select(Torso, 0, 0, 100, 160);
    Commit(EditField::Left, "-800");
    Commit(EditField::Right, "800");
    // The edges may span 1600 pixels while the stored width stays at its 255 maximum.
    EXPECT_EQ(Selected().Right - Selected().Left, 1600);
    EXPECT_EQ(Selected().Width, 255);
}

TEST_F(EditingTest, OverlayIsEmptyWithTheGridLayerOff) {
    engine_.SetGridLayer(false);
    engine_.DrawOverlay(Grid);
    const Bitmap32& overlay = engine_.Layers().Overlay;
    for (int y = 0; y < overlay.Height(); ++y)
        for (int x = 0; x < overlay.Width(); ++x)
            ASSERT_EQ(overlay.Pixel(x, y), 0u);
}

// Counts overlay pixels of the part colour along row y across the grid, one per vertical line
// crossed.
int VerticalLinesOf(const Bitmap32& overlay, const TablePart& g, int y) {
    int lines = 0;
    for (int x = g.Left; x < g.Right; ++x)
        lines += overlay.Pixel(x, y) == OverlayPartColor;
    return lines;
}

TEST_F(EditingTest, GridLinesStopAtTheGridOrTheLastCell) {
    engine_.SelectPart(PartAt(int(PartKind::head)));
    TableRow& row = engine_.TableForSetup().Rows[Amazon800];
    TablePart& g = row.Part(PartKind::grid);
    SetEdges(g, 100, 387, 100, 216);
    g.Width = g.Height = 29;
    row.Part(PartKind::main).Height = 4;
    int y = 110; // inside the first row of cells
    // Lines are drawn at the right end of each cell, at 100 + k * 29. With 10 columns, k = 10
    // would be at 390, beyond the grid's right edge of 387, so only 9 lines appear. With 8 columns
    // all 8 fit, the last at 332.
    for (auto [columns, expected] : {std::pair{10, 9}, {8, 8}}) {
        row.Part(PartKind::main).Width = uint8_t(columns);
        engine_.DrawOverlay(engine_.SelectedPart());
        EXPECT_EQ(VerticalLinesOf(engine_.Layers().Overlay, g, y), expected) << columns;
    }
    EXPECT_EQ(engine_.Layers().Overlay.Pixel(100 + 8 * 29, y), OverlayPartColor);
    EXPECT_EQ(engine_.Layers().Overlay.Pixel(100 + 8 * 29 + 1, y), 0u);

    // Cells of size zero give no lines at all.
    g.Width = 0;
    g.Height = 0;
    engine_.DrawOverlay(engine_.SelectedPart());
    EXPECT_EQ(VerticalLinesOf(engine_.Layers().Overlay, g, y), 0);
}

TEST_F(EditingTest, RedrawLeavesNothingWhereAPartWas) {
    TableRow& row = engine_.TableForSetup().Rows[Amazon800];
    TablePart& g = row.Part(PartKind::grid);
    SetEdges(g, 100, 390, 300, 180); // swapped vertical edges: the lines run upwards
    row.Part(PartKind::main).Width = 10;
    engine_.SelectPart(Torso);
    engine_.DrawOverlay(Torso);
    // The grid is drawn even though the torso is selected, and with its edges swapped the first
    // cell line at x 129 still crosses y 250.
    ASSERT_EQ(engine_.Layers().Overlay.Pixel(129, 250), OverlayPartColor);
    SetEdges(g, 500, 510, 500, 510);
    Select(Torso, 700, 740, 20, 60);
    engine_.DrawOverlay(Torso);
    // Redrawing after the grid moves away leaves no trace of the old lines.
    EXPECT_EQ(engine_.Layers().Overlay.Pixel(129, 250), 0u);
    engine_.MouseDown(720, 40, options_);
    engine_.MouseMove(600, 300, options_);
    // During a drag, the area the part covers at the pointer is filled with the drag colour.
    // Moving back clears it.
    EXPECT_EQ(engine_.Layers().Overlay.Pixel(600, 300), OverlayDragFill);
    engine_.MouseMove(720, 40, options_);
    EXPECT_EQ(engine_.Layers().Overlay.Pixel(600, 300), 0u);
    engine_.MouseUp(720, 40);
}

TEST_F(EditingTest, SelectedPartIsGreenAndCyanWhileDragged) {
    Select(Gloves, 700, 740, 500, 540);
    engine_.DrawOverlay(Gloves);
    const Bitmap32& overlay = engine_.Layers().Overlay;
    // The frame lies one pixel outside the left and top edges and on the right edge at 740. Past
    // that, at 741, nothing is drawn.
    EXPECT_EQ(overlay.Pixel(699, 520), OverlaySelectedFrame);
    EXPECT_EQ(overlay.Pixel(740, 520), OverlaySelectedFrame);
    EXPECT_EQ(overlay.Pixel(720, 499), OverlaySelectedFrame);
    EXPECT_EQ(overlay.Pixel(720, 520), OverlaySelectedFill);
    EXPECT_EQ(overlay.Pixel(741, 520), 0u);

    engine_.MouseDown(720, 520, options_);
    // Pressing switches the frame and fill to the drag colours and releasing switches them back.
    EXPECT_EQ(overlay.Pixel(699, 520), OverlayDragFrame);
    EXPECT_EQ(overlay.Pixel(720, 520), OverlayDragFill);
    engine_.MouseUp(720, 520);
    EXPECT_EQ(overlay.Pixel(699, 520), OverlaySelectedFrame);
}

TEST_F(EditingTest, GrabBandsAroundTheSelectedPart) {
    Select(Torso, 100, 200, 100, 200);
    struct Case {
        int x, y;
        DragMode zone;
    } cases[] = {
        {97, 150, DragMode::LeftEdge},    {96, 150, DragMode::None},
        {100, 150, DragMode::LeftEdge},   {200, 150, DragMode::RightEdge},
        {203, 150, DragMode::RightEdge},  {199, 150, DragMode::None},
        {204, 150, DragMode::None},       {150, 96, DragMode::TopEdge},
        {150, 100, DragMode::None},       {150, 199, DragMode::BottomEdge},
        {150, 202, DragMode::BottomEdge}, {150, 203, DragMode::None},
        {98, 98, DragMode::TopLeft},      {201, 199, DragMode::BottomRight},
        {150, 150, DragMode::Move},
    };
    for (const auto& c : cases) {
        engine_.HitTest(c.x, c.y, false, false, false);
        EXPECT_EQ(engine_.CurrentDragMode(), c.zone) << c.x << "," << c.y;
    }
    EXPECT_EQ(engine_.HitTest(150, 150, true, false, false), CursorKind::SizeAll);
    EXPECT_EQ(engine_.HitTest(97, 150, true, false, false), CursorKind::SizeWE);
    EXPECT_EQ(engine_.HitTest(201, 96, true, false, false), CursorKind::SizeNESW);
}

TEST_F(EditingTest, PreventOptions) {
    Select(Torso, 100, 200, 100, 200);
    // The second flag blocks moving from inside the part but not resizing at the edges. The third
    // blocks edges but allows moving, and it also blocks outside the part.
    EXPECT_EQ(engine_.HitTest(150, 150, false, true, false), CursorKind::Arrow);
    EXPECT_EQ(engine_.CurrentDragMode(), DragMode::Blocked);
    EXPECT_EQ(engine_.HitTest(97, 150, false, true, false), CursorKind::SizeWE);
    EXPECT_EQ(engine_.CurrentDragMode(), DragMode::LeftEdge);
    EXPECT_EQ(engine_.HitTest(97, 150, false, false, true), CursorKind::Arrow);
    EXPECT_EQ(engine_.CurrentDragMode(), DragMode::Blocked);
    EXPECT_EQ(engine_.HitTest(150, 150, false, false, true), CursorKind::SizeAll);
    EXPECT_EQ(engine_.CurrentDragMode(), DragMode::Move);
    engine_.HitTest(10, 10, false, false, true);
    EXPECT_EQ(engine_.CurrentDragMode(), DragMode::Blocked);

    // With PreventMoving set, a drag from inside the part leaves it in place.
    options_.PreventMoving = true;
    engine_.MouseDown(150, 150, options_);
    engine_.MouseMove(170, 170, options_);
    engine_.MouseUp(170, 170);
    EXPECT_EQ(Selected().Left, 100);
    EXPECT_EQ(Selected().Top, 100);
}

TEST_F(EditingTest, ClickInsidePanelSelectsTopmostPart) {
    TableRow& row = engine_.TableForSetup().Rows[Amazon800];
    engine_.SelectPart(PartKind::main);
    SetEdges(row.Part(PartKind::main), 400, 720, 60, 500);
    SetEdges(row.Part(PartKind::head), 500, 560, 100, 160);
    SetEdges(row.Part(PartKind::neck), 540, 580, 150, 190); // overlaps head, later in order
    // When parts overlap, the one later in part order is picked.
    engine_.SelectPartAt(545, 155);
    EXPECT_EQ(engine_.SelectedPart(), PartKind::neck);

    engine_.SelectPart(PartKind::main);
    engine_.SelectPartAt(402, 300); // in the band along the panel's edge
    EXPECT_EQ(engine_.SelectedPart(), PartKind::main);
    engine_.SelectPartAt(700, 480); // inside, over no other part
    EXPECT_EQ(engine_.SelectedPart(), PartKind::main);

    engine_.SelectPart(PartAt(int(PartKind::head)));
    // A point in the selected part's grab band keeps it selected even though it also lies inside
    // the neck.
    engine_.SelectPartAt(562, 158); // within the head's grab band: kept
    EXPECT_EQ(engine_.SelectedPart(), PartKind::head);
}

TEST_F(EditingTest, DragScriptOfTheGridsCorner) {
    // Committing the Left text that is already shown changes nothing, but it leaves the row with
    // its GridNotCovered warning before the drag starts.
    engine_.CommitField(EditField::Left, engine_.PartFields()[0]);
    ASSERT_TRUE(HasWarning(engine_.Table().Rows[Amazon800], WarningBit::GridNotCovered));
    TablePart before = Selected();
    const TablePart& m = engine_.Table().Rows[Amazon800].Part(PartKind::main);
    // Where the grid fits its cells.
    int right = before.Left + m.Width * before.Width - 1;
    int bottom = before.Top + m.Height * before.Height - 1;
    uint16_t steps = engine_.UndoHistory().Count();
    // Pressing exactly on the bottom-right corner starts a corner drag and shows the info box.
    EXPECT_EQ(engine_.MouseDown(before.Right, before.Bottom, options_), CursorKind::SizeNWSE);
    EXPECT_TRUE(engine_.Layers().InfoVisible);
    engine_.MouseMove(before.Right + 30, before.Bottom + 3, options_);
    // Edges follow the pointer while dragging.
    EXPECT_EQ(Selected().Right, before.Right + 30);
    EXPECT_EQ(Selected().Bottom, before.Bottom + 3);
    engine_.MouseMove(right, bottom, options_);
    engine_.MouseUp(right, bottom);
    EXPECT_FALSE(engine_.Layers().InfoVisible);
    EXPECT_FALSE(engine_.Dragging());
    EXPECT_EQ(engine_.CurrentDragMode(), DragMode::None);
    // The whole drag, with both moves, records one step.
    EXPECT_EQ(engine_.UndoHistory().Count(), steps + 1);
    EXPECT_EQ(Selected().Right, right);
    EXPECT_EQ(Selected().Bottom, bottom);
    EXPECT_EQ(Selected().Left, before.Left);
    EXPECT_EQ(Selected().Width, before.Width);
    EXPECT_FALSE(HasWarning(engine_.Table().Rows[Amazon800],
                            WarningBit::GridNotCovered)); // the release rechecked

    EXPECT_TRUE(engine_.Undo());
    EXPECT_EQ(Selected(), before);
    EXPECT_TRUE(HasWarning(engine_.Table().Rows[Amazon800], WarningBit::GridNotCovered));
    EXPECT_TRUE(engine_.Redo());
    EXPECT_EQ(Selected().Right, right);
}

TEST_F(EditingTest, ClickOrReturnToPressPointLeavesNoStep) {
    TablePart before = Selected();
    int y = (before.Top + before.Bottom) / 2;
    uint16_t steps = engine_.UndoHistory().Count();
    engine_.MouseDown(before.Right, y, options_);
    engine_.MouseUp(before.Right, y);
    // A press and release at the same point records nothing.
    EXPECT_EQ(engine_.UndoHistory().Count(), steps);

    engine_.MouseDown(before.Right, y, options_);
    engine_.MouseMove(before.Right + 40, y, options_);
    engine_.MouseMove(before.Right, y, options_);
    engine_.MouseUp(before.Right, y);
    // Moving away and back before release also leaves the part as it was, so nothing is recorded.
    EXPECT_EQ(engine_.UndoHistory().Count(), steps);
    EXPECT_EQ(Selected(), before);
}

TEST_F(EditingTest, ClickThatChangesNothingKeepsTheRedoChain) {
    engine_.CommitField(EditField::Left, "123");
    ASSERT_TRUE(engine_.Undo());
    const TablePart before = Selected();
    engine_.MouseDown(before.Right, before.Bottom, options_);
    engine_.MouseUp(before.Right, before.Bottom);
    EXPECT_EQ(Selected(), before);
    // A click that changes nothing does not clear the redo step left by the undo.
    EXPECT_EQ(engine_.UndoHistory().RedoName(), "Set Grid Left Amazon2");
    ASSERT_TRUE(engine_.Redo());
    EXPECT_EQ(Selected().Left, 123);
}

TEST_F(EditingTest, SlotEdgesStopAtTheOppositeEdgeAndAByte) {
    struct Case {
        PartKind part;
        int moveBy, left, width;
    } cases[] = {
        {Torso, 150, 400, 0},    // past the right edge
        {Torso, -300, 145, 255}, // 300 to the left stops at Right - 255
        {Grid, -300, 100, 0},    // the grid is not limited
    };
    for (const auto& c : cases) {
        Select(c.part, 400, 400, 100, 200);
        Selected().Width = 29;
        Selected().Left = 300;
        engine_.MouseDown(300, 150, options_);
        ASSERT_EQ(engine_.CurrentDragMode(), DragMode::LeftEdge);
        engine_.MouseMove(300 + c.moveBy, 150, options_);
        engine_.MouseUp(300 + c.moveBy, 150);
        EXPECT_EQ(Selected().Left, c.part == Grid ? 0 : c.left) << c.moveBy;
        EXPECT_EQ(Selected().Width, c.part == Grid ? 29 : c.width) << c.moveBy;
    }
}

TEST_F(EditingTest, ArrowKeysMoveAndResize) {
    Select(Torso, 300, 300, 100, 160);
    Selected().Width = 0;
    EditFields shown = engine_.PartFields();
    uint16_t steps = engine_.UndoHistory().Count();
    // Ctrl+Left narrows, and at width 0 there is nothing to take away, so no step is recorded.
    EXPECT_TRUE(engine_.KeyDown(PreviewKey::Left, true, shown)); // Ctrl+Left on width 0
    EXPECT_EQ(Selected().Left, 300);
    EXPECT_EQ(Selected().Right, 300);
    EXPECT_EQ(engine_.UndoHistory().Count(), steps);

    // Without Ctrl both edges move by one pixel. shown is updated in place.
    EXPECT_TRUE(engine_.KeyDown(PreviewKey::Left, false, shown)); // Left: both edges move
    EXPECT_EQ(Selected().Left, 299);
    EXPECT_EQ(Selected().Right, 299);
    EXPECT_EQ(shown[0], "299");
    EXPECT_EQ(engine_.UndoHistory().Count(), steps + 1u); // one key press, one step
    EXPECT_EQ(engine_.UndoHistory().UndoName(), "Move Amazon2 torso");

    EXPECT_TRUE(engine_.KeyDown(PreviewKey::Right, true, shown)); // Ctrl+Right widens
    EXPECT_EQ(Selected().Right, 300);
    EXPECT_EQ(Selected().Width, 1);
    EXPECT_EQ(shown[4], "1");

    EXPECT_EQ(engine_.UndoHistory().UndoName(), "Resize Amazon2 torso");

    const uint8_t height = Selected().Height;                     // not Bottom - Top
    EXPECT_TRUE(engine_.KeyDown(PreviewKey::Down, false, shown)); // Down moves down
    EXPECT_EQ(Selected().Top, 101);
    EXPECT_EQ(Selected().Bottom, 161);
    EXPECT_EQ(Selected().Height, height); // a move never changes a size
    EXPECT_EQ(shown[5], std::to_string(height));

    // Unmapped keys, and any key while the grid layer is off, return false and change nothing.
    EXPECT_FALSE(engine_.KeyDown(PreviewKey::Other, false, shown));
    engine_.SetGridLayer(false);
    EXPECT_FALSE(engine_.KeyDown(PreviewKey::Left, false, shown));
    EXPECT_EQ(Selected().Left, 299);
}

TEST_F(EditingTest, KeyEndsADrag) {
    TablePart before = Selected();
    engine_.MouseDown(before.Right, (before.Top + before.Bottom) / 2, options_);
    EditFields shown = engine_.PartFields();
    // Any key, even an unhandled one, ends a drag in progress and hides the info box.
    engine_.KeyDown(PreviewKey::Other, false, shown);
    EXPECT_FALSE(engine_.Dragging());
    EXPECT_EQ(engine_.CurrentDragMode(), DragMode::None);
    EXPECT_FALSE(engine_.Layers().InfoVisible);
}

TEST_F(EditingTest, UndoRestoresAnotherPanelWithoutSwitching) {
    engine_.SetPartValue(3, Torso, Edge::Left, 1);
    engine_.SelectRow(Amazon800);
    // Undo changes row 3 back without selecting it. That was the only step, so a second undo
    // fails.
    engine_.Undo();
    EXPECT_EQ(engine_.SelectedRow(), Amazon800);
    EXPECT_EQ(engine_.Table().Rows[3].Part(Torso), BuiltInTable(false).Rows[3].Part(Torso));
    EXPECT_FALSE(engine_.Undo());
}

TEST_F(EditingTest, NotifyHandsTheSelectedPart) {
    int calls = 0;
    engine_.SetPartChangedHandler([&](const TablePart& part, int row, PartKind p) {
        ++calls;
        EXPECT_EQ(part, Selected());
        EXPECT_EQ(row, Amazon800);
        EXPECT_EQ(p, Grid);
    });
    engine_.NotifyPartChanged();
    // NotifyPartChanged and ApplySelection each call the handler, giving 2 calls.
    SizeFields fields = engine_.ApplySelection({1, 1, 0, PartIndex(Grid)}, false);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(fields.Enabled);
    EXPECT_TRUE(engine_.IsCharacterPanel());
    // Row 21 is an other panel rather than a character panel.
    engine_.SelectRow(21);
    EXPECT_TRUE(engine_.IsOtherPanel());
    EXPECT_FALSE(engine_.IsCharacterPanel());
}

TEST_F(EditingTest, ExtremeEdgesFromAFileStayHarmless) {
    TableRow& row = engine_.TableForSetup().Rows[Amazon800];
    for (int p = 0; p < PartCount; ++p) {
        // Extreme values go through drawing, dragging, every arrow key with and without Ctrl, the
        // info box and the warning check. The test only expects these calls to return and the
        // edges below to stay in range.
        SetEdges(row.Parts[p], INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN);
        row.Parts[p].Width = row.Parts[p].Height = 255;
    }
    SetEdges(row.Part(PartKind::grid), INT32_MAX - 1, INT32_MIN, INT32_MIN + 1, INT32_MAX);
    engine_.SelectPart(Grid);
    engine_.DrawOverlay(Grid);
    engine_.MouseDown(400, 300, options_);
    engine_.MouseMove(-5000, 9000, options_);
    engine_.MouseUp(0, 0);
    const TablePart dragged = Selected();
    EditFields shown = engine_.PartFields();
    for (PreviewKey key : {PreviewKey::Left, PreviewKey::Up, PreviewKey::Right, PreviewKey::Down})
        for (bool ctrl : {false, true})
            engine_.KeyDown(key, ctrl, shown);
    engine_.DrawInfoBox(400, 300);
    engine_.RefreshWarnings();
    // Moves off the fields' ranges do nothing; resizing brings the far edges into them.
    const TablePart& g = Selected();
    EXPECT_EQ(g.Left, dragged.Left);
    EXPECT_EQ(g.Top, dragged.Top);
    EXPECT_LE(g.Right, 1600);
    EXPECT_LE(g.Bottom, 1200);
}

TEST_F(EditingTest, EachToolRunIsOneUndoStep) {
    const InventoryTable original = engine_.Table();
    // An empty row list changes nothing, so no step is recorded.
    engine_.ApplyCoverGrid({}); // changes nothing, so records nothing
    EXPECT_EQ(engine_.UndoHistory().Count(), 0u);
    EXPECT_EQ(engine_.Table(), original);

    // GridCoverRows works from the warnings, so they are refreshed first.
    engine_.RefreshWarnings();
    engine_.ApplyCoverGrid(GridCoverRows(engine_.Table()));
    engine_.ApplyGridSize({0, 6}, 8, 5);
    engine_.ApplyCopyInventories(0, CopyTarget::AllResolutions, 80, 60);
    // Three tool runs give three steps, each covering every row it changed.
    EXPECT_EQ(engine_.UndoHistory().Count(), 3u);
    EXPECT_EQ(engine_.UndoHistory().UndoName(), "Copy inventories Amazon");
    EXPECT_EQ(engine_.Table().Rows[31].Part(PartKind::main).Width, 8);

    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(engine_.Undo());
    InventoryTable checked = original; // undo recomputes the warnings
    CheckLayout(checked);
    EXPECT_TRUE(engine_.Table() == checked);
}

// Records the texts drawn, so the info box's lines and outline can be checked.
struct RecordingHook : ITextHook {
    // Each call as (x, y, text, colour).
    std::vector<std::tuple<int, int, std::string, uint32_t>> Calls;
    void DrawText(Bitmap32& surface, int x, int y, std::string_view text, uint32_t color) override {
        Calls.emplace_back(x, y, std::string(text), color);
        // Sets a pixel so each call also leaves a visible mark on the surface.
        surface.SetPixel(x + 1, y + 1, color);
    }
};

TEST_F(EditingTest, InfoBoxTextAndPlace) {
    RecordingHook hook;
    engine_.SetTextHook(&hook);
    Select(Torso, 300, 340, 100, 160);
    Selected().Width = 40;
    Selected().Height = 61;
    engine_.DrawInfoBox(790, 300);
    // The box is placed 30 pixels left of and above the point: 790 - 30 and 300 - 30.
    EXPECT_EQ(engine_.Layers().InfoLeft, 760);
    EXPECT_EQ(engine_.Layers().InfoTop, 270);
    // Each of the four lines takes ten calls, with the text-colour call last (calls 9, 19, 29 and
    // 39) and outline calls before it.
    ASSERT_EQ(hook.Calls.size(), 40u);
    EXPECT_EQ(hook.Calls[9], std::make_tuple(0, 1, std::string("X:300"), InfoTextColor));
    EXPECT_EQ(hook.Calls[0], std::make_tuple(-1, 0, std::string("X:300"), InfoOutlineColor));
    EXPECT_EQ(std::get<2>(hook.Calls[39]), "H:61");
    EXPECT_EQ(std::get<1>(hook.Calls[39]), 50);

    hook.Calls.clear();
    engine_.SelectPart(Grid);
    const TablePart& g = Selected();
    engine_.DrawInfoBox(5, 590);
    // For the grid the W line shows the edge span Right - Left, not the Width field.
    EXPECT_EQ(std::get<2>(hook.Calls[29]), "W:" + std::to_string(g.Right - g.Left));
    EXPECT_EQ(engine_.Layers().InfoLeft, 5);
    EXPECT_EQ(engine_.Layers().InfoTop, 540);
    engine_.SetLowRes(true);
    engine_.DrawInfoBox(-20, 10);
    // In low resolution a point off the top-left puts the box at 0, 0.
    EXPECT_EQ(engine_.Layers().InfoLeft, 0);
    EXPECT_EQ(engine_.Layers().InfoTop, 0);
    engine_.DrawInfoBox(630, 470);
    EXPECT_EQ(engine_.Layers().InfoLeft, 600);
    EXPECT_EQ(engine_.Layers().InfoTop, 420);
}

TEST(ZoomBox, EnlargesAroundThePointWithAFrame) {
    Bitmap32 shown(100, 100, 0xFF101010);
    shown.SetPixel(50, 50, 0xFFABCDEF);
    Bitmap32 box;
    for (int level : {0, 1, 2}) {
        // 2, 4 and 8 for levels 0 to 2. The pixel at the point fills a scale x scale block
        // starting at 64, 64.
        int scale = 2 << level;
        DrawZoomBox(shown, 50, 50, level, false, box);
        EXPECT_EQ(box.Pixel(64, 64), 0xFFABCDEFu);
        EXPECT_EQ(box.Pixel(64 + scale - 1, 64 + scale - 1), 0xFFABCDEFu);
        EXPECT_EQ(box.Pixel(64 + scale, 64), 0xFF101010u);
        EXPECT_EQ(box.Pixel(63, 64), 0xFF101010u);
        DrawZoomBox(shown, 50, 50, level, true, box);
        // With the frame on, a one-pixel frame encloses the enlarged pixel.
        EXPECT_EQ(box.Pixel(63, 63), ZoomFrameColor);
        EXPECT_EQ(box.Pixel(64 + scale, 64 + scale), ZoomFrameColor);
        EXPECT_EQ(box.Pixel(64 + scale + 1, 64), 0xFF101010u);
        EXPECT_EQ(box.Pixel(64, 64), 0xFFABCDEFu);
    }
    // Pixels taken from outside the image are drawn opaque black.
    DrawZoomBox(shown, 0, 0, 0, false, box); // outside the image is black
    EXPECT_EQ(box.Pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(box.Pixel(127, 127), 0xFF101010u);
}

} // namespace

namespace {

// However a drag ends, it is one step and the next action is one of its own.
TEST_F(EditingTest, ADragEndedByAKeyIsOneStepAndTheKeyAnother) {
    Select(Torso, 300, 340, 100, 160);
    engine_.MouseDown(340, 130, options_);
    engine_.MouseMove(350, 130, options_);
    EditFields shown = engine_.PartFields();
    ASSERT_TRUE(engine_.KeyDown(PreviewKey::Left, false, shown));
    // The drag records one step and the key another, giving two.
    EXPECT_EQ(engine_.UndoHistory().Count(), 2u);
    EXPECT_EQ(engine_.UndoHistory().UndoName(), "Move Amazon2 torso");
    ASSERT_TRUE(engine_.Undo());
    // Undoing the key move leaves the drag's resize as the newest step.
    EXPECT_EQ(engine_.UndoHistory().UndoName(), "Resize Amazon2 torso");

    engine_.MouseDown(340, 130, options_);
    engine_.MouseMove(360, 130, options_);
    engine_.SetGridLayer(false);
    // The drag ended by MouseUp while the grid layer is off still counts as one step, so with the
    // Up key there are three.
    engine_.MouseUp(360, 130);
    engine_.SetGridLayer(true);
    ASSERT_TRUE(engine_.KeyDown(PreviewKey::Up, false, shown));
    EXPECT_EQ(engine_.UndoHistory().UndoName(), "Move Amazon2 torso");
    EXPECT_EQ(engine_.UndoHistory().Count(), 3u);
}

} // namespace
