/*
 * Handles mouse and key input on the preview. With the grid hidden, presses go to the pages. With
 * it shown, a press selects a part, fixes a drag mode from the point, saves an undo step and
 * remembers the edges. Moves then apply offsets from the press point to those remembered edges. A
 * release where the press began drops that undo step. Arrow keys move one edge or both by one
 * pixel and update the shown fields with them.
 */
#include <algorithm>

#include "engine/document/parse.h"
#include "engine/editing/layout_check.h"
#include "engine/preview/info_box.h"
#include "engine/preview/page_main.h"
#include "engine/preview/zoom_box.h"

namespace {

constexpr int Main = static_cast<int>(PartKind::main);

bool IsSlot(int part) {
    return part >= static_cast<int>(PartKind::rArm);
}

// Half-open rectangle test in 64 bits, so edges from a file cannot overflow.
bool InRect(int64_t x, int64_t y, int64_t l, int64_t t, int64_t r, int64_t b) {
    return l <= x && x < r && t <= y && y < b;
}

// None and Blocked leave the part unchanged; every other mode edits it.
bool Changes(TDragMode mode) {
    return mode != TDragMode::None && mode != TDragMode::Blocked;
}

} // namespace

// A query-only test returns the cursor without changing DragMode, so the mode set at press holds
// during the move.
CursorKind TPage_Main::HitTest(int x, int y, bool queryOnly, bool preventMoving,
                               bool preventResizing) {
    const TablePart& part = Table.Rows[SelectedRow].Parts[SelectedPart];
    HitResult hit = ClassifyPoint(part, x, y, HitTolerance, preventMoving, preventResizing);
    if (!queryOnly) DragMode = hit.Mode;
    return hit.Cursor;
}

void TPage_Main::SelectPartAt(int x, int y) {
    // A press during an active drag mode keeps the current part.
    if (!View.ShowGrid || DragMode != TDragMode::None) return;
    const TableRow& row = Table.Rows[SelectedRow];
    const TablePart& s = row.Parts[SelectedPart];
    const int64_t t = HitTolerance;
    // The box is the selected part grown by the tolerance on every side. With Left 10, Right 50
    // and tolerance 3, x from 7 to 53 hits, so r is 54.
    int64_t l = int64_t(s.Left) - t, top = int64_t(s.Top) - t;
    int64_t r = int64_t(s.Right) + t + 1, b = int64_t(s.Bottom) + t + 1;
    if (InRect(x, y, l, top, r, b)) {
        // A press on or near a selected part other than main keeps it selected.
        if (SelectedPart != Main) return;
        // Along the panel's edges main stays selected so they can be grabbed.
        if (!InRect(x, y, l + 2 * t, top + 2 * t, r - 2 * t, b - 2 * t)) return;
    }
    // Parts are searched from the highest index down, so later parts win where parts overlap. A
    // point in none of them leaves the selection unchanged.
    for (int p = PartCount - 1; p >= 0; --p) {
        const TablePart& q = row.Parts[p];
        if (InRect(x, y, q.Left, q.Top, int64_t(q.Right) + 1, int64_t(q.Bottom) + 1)) {
            SelectedPart = p;
            return;
        }
    }
}

void TPage_Main::SetDragging(bool on) {
    if (!View.ShowGrid) {
        Dragging = on;
        return;
    }
    // Starting a drag saves the undo step and remembers the edges. ApplyDrag works from these and
    // the press offset, so moves do not add up errors.
    if (on) {
        History.SaveState();
        Dragging = true;
        const TablePart& p = Table.Rows[SelectedRow].Parts[SelectedPart];
        PressEdgesAtPress = {p.Left, p.Top, p.Right, p.Bottom};
        return;
    }
    Dragging = false;
    PressEdgesAtPress = {};
    // Redrawn once Dragging is false, so the drag colours give way to the normal ones.
    DrawOverlay(SelectedPart);
}

void TPage_Main::DragTo(int x, int y) {
    if (!Dragging || !View.ShowGrid) return;
    if (Changes(DragMode))
        ApplyDrag(Table.Rows[SelectedRow].Parts[SelectedPart], DragMode, PressEdgesAtPress,
                  x - PressPoint.X, y - PressPoint.Y, IsSlot(SelectedPart));
    DrawOverlay(SelectedPart);
    NotifyPartChanged();
}

void TPage_Main::DrawInfoBox(int x, int y) {
    const TablePart& part = Table.Rows[SelectedRow].Parts[SelectedPart];
    DrawInfoText(TextHook, Preview.Info, part, IsSlot(SelectedPart));
    // The box is placed within the size of the screen currently shown; its own size is fixed.
    int width = View.ViewLowRes ? LowResWidth : ScreenWidth;
    int height = View.ViewLowRes ? LowResHeight : ScreenHeight;
    InfoPlace place = PlaceInfoBox(x, y, width, height);
    Preview.InfoLeft = place.Left;
    Preview.InfoTop = place.Top;
    Preview.InfoWidth = InfoBoxWidth;
    Preview.InfoHeight = InfoBoxHeight;
}

CursorKind TPage_Main::MouseDown(int x, int y, const PointerOptions& options) {
    CursorKind cursor = CursorKind::Arrow;
    if (!View.ShowGrid) {
        ClickPreview(x, y);
    } else {
        // The part is chosen before HitTest, so the drag mode is classified against the new
        // selection.
        SelectPartAt(x, y);
        cursor = HitTest(x, y, false, options.PreventMoving, options.PreventResizing);
        // Set before the first DragTo, so that call moves by zero and only redraws.
        PressPoint = {x, y};
        SetDragging(true);
        DragTo(x, y);
        if (Changes(DragMode) && options.DrawInfo) {
            Preview.InfoVisible = true;
            DrawInfoBox(x, y);
        }
    }
    DrawPreview();
    return cursor;
}

CursorKind TPage_Main::MouseMove(int x, int y, const PointerOptions& options) {
    CursorKind cursor = HitTest(x, y, true, options.PreventMoving, options.PreventResizing);
    DragTo(x, y);
    if (Changes(DragMode) && options.DrawInfo) DrawInfoBox(x, y);
    return cursor;
}

void TPage_Main::MouseUp(int x, int y) {
    // A release at the press point, even after moving away and back, drops the undo step saved at
    // the press.
    if (Dragging && PressPoint == TPoint{x, y}) History.DiscardLast();
    Preview.InfoVisible = false;
    SetDragging(false);
    DragMode = TDragMode::None;
    DrawPreview();
    CheckLayout(Table);
}

// Blocking resizing makes the next move apply nothing until a press sets a new mode.
void TPage_Main::LayerSwitchesChanged(bool preventResizing) {
    DragMode = preventResizing ? TDragMode::Blocked : TDragMode::None;
}

bool TPage_Main::KeyDown(PreviewKey key, bool ctrl, EditFields& shown) {
    // Any key ends a drag and hides the info box. Keys other than arrows return false after that.
    if (!View.ShowGrid) return false;
    Preview.InfoVisible = false;
    SetDragging(false);
    DragMode = TDragMode::None;
    if (key == PreviewKey::Other) return false;

    const int row = SelectedRow, part = SelectedPart;
    const TablePart& p = Table.Rows[row].Parts[part];
    bool horizontal = key == PreviewKey::Left || key == PreviewKey::Right;
    // Index of the near edge (Left or Top) and far edge (Right or Bottom) in the fields.
    const EditField nearEdge = horizontal ? EditField::Left : EditField::Top;
    const EditField farEdge = horizontal ? EditField::Right : EditField::Bottom;
    // Reads the value currently shown in the field, not the table, clamped with 0 as the default.
    auto field = [&](EditField f, int low, int high) {
        return ParseClamped(shown[FieldIndex(f)], low, high, 0);
    };
    auto store = [&](EditField f, int32_t value) {
        SetPartValue(row, part, int(FieldIndex(f)), value);
        shown[FieldIndex(f)] = std::to_string(value);
    };
    // Near edges are clamped to plus or minus 800 horizontally or 600 vertically, and far edges to
    // 0 to 1600 or 0 to 1200.
    int nearLimit = horizontal ? 800 : 600, farLimit = horizontal ? 1600 : 1200;
    // Left or Up moves the near edge back by one unless Ctrl is held, and the far edge back by one
    // but not past the near edge. Left 10 and Right 20 become 9 and 19, and Ctrl alone gives 10
    // and 19.
    if (key == PreviewKey::Left || key == PreviewKey::Up) {
        if (!ctrl) store(nearEdge, field(nearEdge, -nearLimit, nearLimit) - 1);
        const int32_t& nearValue = horizontal ? p.Left : p.Top;
        const int32_t& farValue = horizontal ? p.Right : p.Bottom;
        store(farEdge, int32_t(std::max<int64_t>(int64_t(farValue) - 1, nearValue)));
    } else {
        // Right or Down moves both edges forward from the shown values, or with Ctrl only the far
        // edge: 10 and 20 become 11 and 21.
        if (!ctrl) store(nearEdge, field(nearEdge, -nearLimit, nearLimit) + 1);
        store(farEdge, field(farEdge, 0, farLimit) + 1);
    }
    // For slots, the shown size follows the new span, as in CommitField.
    if (IsSlot(part)) {
        const EditField size = horizontal ? EditField::Width : EditField::Height;
        uint8_t derived =
            ClampToByte(horizontal ? int64_t(p.Right) - p.Left : int64_t(p.Bottom) - p.Top);
        SetPartSize(row, part, horizontal ? 0 : 1, derived);
        shown[FieldIndex(size)] = std::to_string(derived);
    }
    RefreshPreview();
    return true;
}

void TPage_Main::Zoom(int x, int y, int level, bool frame) {
    // The pointer is remembered, and the zoom box is drawn from the last composed preview.
    LastPointer = {x, y};
    DrawZoomBox(Preview.Composed, x, y, level, frame, ZoomBox);
}
