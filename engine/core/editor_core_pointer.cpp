/*
 * Handles pointer and key editing of the selected part in the preview. A press picks a part,
 * classifies the point to set dragMode_, and opens an undo step that lasts until the drag ends.
 * Moves apply the whole offset from the press point to the edges recorded at the press. A release,
 * a key or another press closes the step through EndDragAction. With the grid hidden, a press goes
 * to the preview pages instead. Arrow keys move the part by one, or move its far edge by one with
 * Ctrl, as one step each.
 */
#include <algorithm>

#include "engine/core/editor_core.h"
#include "engine/document/parse.h"
#include "engine/editing/layout_check.h"
#include "engine/preview/info_box.h"
#include "engine/preview/zoom_box.h"

namespace {

// Half-open rectangle test in 64 bits, so edges from a file cannot overflow.
bool InRect(int64_t x, int64_t y, int64_t l, int64_t t, int64_t r, int64_t b) {
    // The left and top edges are included and the right and bottom edges are excluded.
    return l <= x && x < r && t <= y && y < b;
}

bool Changes(DragMode mode) {
    // None and Blocked are the modes that leave the part unchanged.
    return mode != DragMode::None && mode != DragMode::Blocked;
}

} // namespace

CursorKind EditorCore::HitTest(int x, int y, bool queryOnly, bool preventMoving,
                               bool preventResizing) {
    const TablePart& part = table_.Rows[selectedRow_].Part(selectedPart_);
    // With queryOnly set, dragMode_ is left alone. MouseMove passes true, so the mode chosen at
    // the press lasts through the drag.
    HitResult hit = ClassifyPoint(part, x, y, hitTolerance_, preventMoving, preventResizing);
    if (!queryOnly) dragMode_ = hit.Mode;
    return hit.Cursor;
}

void EditorCore::SelectPartAt(int x, int y) {
    // The part is picked only when the grid is shown and no drag mode is active.
    if (!view_.ShowGrid || dragMode_ != DragMode::None) return;
    const TableRow& row = table_.Rows[selectedRow_];
    const TablePart& s = row.Part(selectedPart_);
    const int64_t t = hitTolerance_;
    // The tolerance box around the selected part. With Left 100, Right 200 and a tolerance of 3, x
    // counts in the range [97, 204).
    int64_t l = int64_t(s.Left) - t, top = int64_t(s.Top) - t;
    int64_t r = int64_t(s.Right) + t + 1, b = int64_t(s.Bottom) + t + 1;
    if (InRect(x, y, l, top, r, b)) {
        // A point near the selected part keeps a selected non-main part.
        if (selectedPart_ != PartKind::main) return;
        // Along the panel's edges main stays selected so they can be grabbed.
        if (!InRect(x, y, l + 2 * t, top + 2 * t, r - 2 * t, b - 2 * t)) return;
    }
    // Parts are searched from last to first, so later parts win where parts overlap. Right and
    // Bottom are inclusive here. If no part is hit, the selection stays.
    for (int p = PartCount - 1; p >= 0; --p) {
        const TablePart& q = row.Parts[p];
        if (InRect(x, y, q.Left, q.Top, int64_t(q.Right) + 1, int64_t(q.Bottom) + 1)) {
            selectedPart_ = PartAt(p);
            return;
        }
    }
}

// A drag's undo step ends with the drag, however it ends: a release, another press, a key,
// or the grid switched off on the way.
void EditorCore::EndDragAction() {
    if (!dragAction_) return;
    dragAction_ = false;
    // The name comes from dragMode_ at this point, which is why callers reset the mode only after
    // this runs.
    EndAction(PartActionName(dragMode_ == DragMode::Move ? "Move" : "Resize"));
}

void EditorCore::SetDragging(bool on) {
    // Any open drag step is closed first, so a second press never nests inside the first.
    EndDragAction();
    if (!view_.ShowGrid) {
        // With the grid hidden no undo step is opened.
        dragging_ = on;
        return;
    }
    if (on) {
        BeginAction();
        dragAction_ = true;
        dragging_ = true;
        const TablePart& p = table_.Rows[selectedRow_].Part(selectedPart_);
        // The edges at the press are kept, and ApplyDrag works from them and the total offset
        // rather than step by step.
        pressEdgesAtPress_ = {p.Left, p.Top, p.Right, p.Bottom};
        return;
    }
    dragging_ = false;
    pressEdgesAtPress_ = {};
    // The overlay is redrawn so the drag colours go away.
    DrawOverlay(selectedPart_);
}

void EditorCore::DragTo(int x, int y) {
    if (!dragging_ || !view_.ShowGrid) return;
    if (Changes(dragMode_))
        ApplyDrag(table_.Rows[selectedRow_].Part(selectedPart_), dragMode_, pressEdgesAtPress_,
                  x - pressPoint_.X, y - pressPoint_.Y, IsSlot(selectedPart_));
    DrawOverlay(selectedPart_);
    NotifyPartChanged();
}

void EditorCore::DrawInfoBox(int x, int y) {
    const TablePart& part = table_.Rows[selectedRow_].Part(selectedPart_);
    DrawInfoText(textHook_, preview_.Info, part, IsSlot(selectedPart_));
    // The box is placed inside the screen size of the current resolution.
    int width = view_.ViewLowRes ? LowResWidth : ScreenWidth;
    int height = view_.ViewLowRes ? LowResHeight : ScreenHeight;
    InfoPlace place = PlaceInfoBox(x, y, width, height);
    preview_.InfoLeft = place.Left;
    preview_.InfoTop = place.Top;
    preview_.InfoWidth = InfoBoxWidth;
    preview_.InfoHeight = InfoBoxHeight;
}

CursorKind EditorCore::MouseDown(int x, int y, const PointerOptions& options) {
    CursorKind cursor = CursorKind::Arrow;
    if (!view_.ShowGrid) {
        ClickPreview(x, y);
    } else {
        SelectPartAt(x, y);
        // Passing false lets this call set dragMode_ for the drag.
        cursor = HitTest(x, y, false, options.PreventMoving, options.PreventResizing);
        pressPoint_ = {x, y};
        SetDragging(true);
        // A drag at the press point gives a zero offset and draws the overlay in drag colours.
        DragTo(x, y);
        if (Changes(dragMode_) && options.DrawInfo) {
            preview_.InfoVisible = true;
            DrawInfoBox(x, y);
        }
    }
    DrawPreview();
    return cursor;
}

CursorKind EditorCore::MouseMove(int x, int y, const PointerOptions& options) {
    CursorKind cursor = HitTest(x, y, true, options.PreventMoving, options.PreventResizing);
    DragTo(x, y);
    if (Changes(dragMode_) && options.DrawInfo) DrawInfoBox(x, y);
    return cursor;
}

void EditorCore::MouseUp(int, int) {
    preview_.InfoVisible = false;
    // The step is ended while dragMode_ still names it, and the mode is reset after that.
    SetDragging(false);
    dragMode_ = DragMode::None;
    DrawPreview();
    CheckLayout(table_);
}

void EditorCore::LayerSwitchesChanged(bool preventResizing) {
    // While resizing is prevented, presses start in Blocked and change nothing until the next
    // reset.
    dragMode_ = preventResizing ? DragMode::Blocked : DragMode::None;
}

bool EditorCore::KeyDown(PreviewKey key, bool ctrl, EditFields& shown) {
    // The result tells the caller whether the key was handled.
    if (!view_.ShowGrid) return false;
    preview_.InfoVisible = false;
    SetDragging(false);
    dragMode_ = DragMode::None;
    if (key == PreviewKey::Other) return false;

    const bool horizontal = key == PreviewKey::Left || key == PreviewKey::Right;
    // Left and Up step by -1, Right and Down by +1.
    const int step = key == PreviewKey::Left || key == PreviewKey::Up ? -1 : 1;
    BeginAction();
    if (ctrl)
        NudgeFarEdge(horizontal, step);
    else
        NudgePart(horizontal, step);
    EndAction(PartActionName(ctrl ? "Resize" : "Move"));
    shown = PartFields();
    RefreshPreview();
    return true;
}

// A move shifts both edges alike, so the part keeps its size; one that would leave the
// fields' range does nothing.
void EditorCore::NudgePart(bool horizontal, int step) {
    const TablePart& p = table_.Rows[selectedRow_].Part(selectedPart_);
    // The near edge stays within ±800 across or ±600 down. The far edge stays between minus that
    // limit and 1600 or 1200. With Left at 800, a step of +1 gives 801, so nothing moves.
    const int32_t nearLimit = horizontal ? 800 : 600, farLimit = horizontal ? 1600 : 1200;
    const int64_t nearEdge = int64_t(horizontal ? p.Left : p.Top) + step;
    const int64_t farEdge = int64_t(horizontal ? p.Right : p.Bottom) + step;
    if (nearEdge < -nearLimit || nearEdge > nearLimit || farEdge < -nearLimit || farEdge > farLimit)
        return;
    SetPartValue(selectedRow_, selectedPart_, horizontal ? Edge::Left : Edge::Top,
                 int32_t(nearEdge));
    SetPartValue(selectedRow_, selectedPart_, horizontal ? Edge::Right : Edge::Bottom,
                 int32_t(farEdge));
}

// Resizing moves the right or bottom edge, never past the opposite one; a slot's size
// follows that edge.
void EditorCore::NudgeFarEdge(bool horizontal, int step) {
    const TablePart& p = table_.Rows[selectedRow_].Part(selectedPart_);
    const int32_t farLimit = horizontal ? 1600 : 1200;
    const int64_t nearEdge = horizontal ? p.Left : p.Top;
    // The far edge is clamped to [min(near, limit), limit]. With Top 50, Bottom 50 and a step of
    // -1, Bottom stays at 50.
    const int64_t farEdge = std::clamp<int64_t>(int64_t(horizontal ? p.Right : p.Bottom) + step,
                                                std::min<int64_t>(nearEdge, farLimit), farLimit);
    SetPartValue(selectedRow_, selectedPart_, horizontal ? Edge::Right : Edge::Bottom,
                 int32_t(farEdge));
    if (IsSlot(selectedPart_))
        SetPartSize(selectedRow_, selectedPart_, horizontal ? SizeAxis::Width : SizeAxis::Height,
                    ClampToByte(farEdge - nearEdge));
}

void EditorCore::Zoom(int x, int y, int level, bool frame) {
    lastPointer_ = {x, y};
    // The zoom is drawn from the composed preview at the pointer.
    DrawZoomBox(preview_.Composed, x, y, level, frame, zoomBox_);
}
