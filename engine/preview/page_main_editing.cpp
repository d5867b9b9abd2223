/*
 * Selects a row and part, and applies typed values, undo, redo and the batch tools to the table.
 * Each edit records its undo step before changing values, then redraws the overlay and preview and
 * re-checks the layout. The row's slot parts keep width and height equal to their edge spans.
 */
#include <algorithm>

#include "engine/document/parse.h"
#include "engine/editing/layout_check.h"
#include "engine/preview/overlay_draw.h"
#include "engine/preview/page_main.h"
#include "engine/tools/tools_copy.h"
#include "engine/tools/tools_fix_grid.h"

namespace {

// Parts from rArm onward in PartKind order are treated as slots.
bool IsSlot(int part) {
    return part >= static_cast<int>(PartKind::rArm);
}

} // namespace

void TPage_Main::SelectRow(int row) {
    // Out-of-range rows are clamped rather than rejected, and exactly one of the two panel flags
    // is set.
    SelectedRow = std::clamp(row, 0, TableRowCount - 1);
    IsCharacterPanel = IsCharacterRow(SelectedRow);
    IsOtherPanel = !IsCharacterPanel;
}

// The border choice depends on the selected row, so SelectRow must run first. The returned size
// fields depend on the part and on whether the table is classic.
SizeFields TPage_Main::ApplySelection(const ChooserState& choosers, bool bothBorderAlways) {
    SelectRow(StateToId(Table, choosers));
    SelectedPart = std::clamp(choosers.Part, 0, PartCount - 1);
    SetBorderMode(bothBorderAlways ? BorderChoice::Both : BorderChoice::BesidePanel);
    DrawOverlay(SelectedPart);
    DrawPreview();
    NotifyPartChanged();
    return SizeFieldsFor(SelectedPart, IsClassic(Table));
}

void TPage_Main::NotifyPartChanged() {
    if (OnPartChanged)
        OnPartChanged(Table.Rows[SelectedRow].Parts[SelectedPart], SelectedRow, SelectedPart);
}

// The area drawn last time is cleared to 0, which ComposeScreen treats as transparent. With the
// grid hidden nothing is drawn again.
void TPage_Main::DrawOverlay(int part) {
    const PixelBounds& d = OverlayDrawn;
    Preview.Overlay.FillRect(d.Left, d.Top, d.Right, d.Bottom, 0);
    RowOverlay drawn;
    if (View.ShowGrid) {
        // Drag colours are used only while a drag with a real mode is in progress.
        bool dragColours = Dragging && DragMode != TDragMode::None;
        drawn = DrawRowOverlay(Preview.Overlay, Table.Rows[SelectedRow], part, dragColours);
    }
    // A part drawn as before paints the same pixels: only the others need composing again.
    const PixelBounds changed =
        LastOverlay ? ChangedParts(*LastOverlay, drawn) : Union(d, drawn.Bounds);
    Preview.Stale = Union(Preview.Stale, changed);
    OverlayDrawn = drawn.Bounds;
    LastOverlay = drawn;
}

void TPage_Main::RefreshPreview() {
    DrawOverlay(SelectedPart);
    DrawPreview();
}

EditFields TPage_Main::PartFields() const {
    const TablePart& p = Table.Rows[SelectedRow].Parts[SelectedPart];
    return {std::to_string(p.Left),   std::to_string(p.Right), std::to_string(p.Top),
            std::to_string(p.Bottom), std::to_string(p.Width), std::to_string(p.Height)};
}

// The text is parsed and clamped to the field's range, using its default on bad input.
EditFields TPage_Main::CommitField(EditField field, std::string_view text) {
    const int row = SelectedRow, part = SelectedPart;
    const TablePart& p = Table.Rows[row].Parts[part];
    FieldRange range = FieldRangeOf(field, part);
    int32_t value = ParseClamped(text, range.Low, range.High, range.Default);
    switch (field) {
    case EditField::Left:
        SetPartValue(row, part, 0, value);
        // p refers into the table, so it already sees the new Left. For example, Left 10 and Right
        // 20 with Left entered as 30 gives Right max(20, 30) = 30, so Right never falls below
        // Left.
        SetPartValue(row, part, 1, std::max(p.Right, p.Left));
        break;
    case EditField::Right:
        SetPartValue(row, part, 1, std::max(value, p.Left));
        break;
    case EditField::Top:
        SetPartValue(row, part, 2, value);
        SetPartValue(row, part, 3, std::max(p.Bottom, p.Top));
        break;
    case EditField::Bottom:
        SetPartValue(row, part, 3, std::max(value, p.Top));
        break;
    case EditField::Width:
    case EditField::Height:
        SetPartSize(row, part, field == EditField::Width ? 0 : 1, uint8_t(value));
        break;
    }
    // For slots, editing an edge resets the size to the span, clamped to a byte: Left 10 and Right
    // 40 give Width 30.
    if (IsSlot(part)) {
        if (field == EditField::Left || field == EditField::Right)
            SetPartSize(row, part, 0, ClampToByte(int64_t(p.Right) - p.Left));
        if (field == EditField::Top || field == EditField::Bottom)
            SetPartSize(row, part, 1, ClampToByte(int64_t(p.Bottom) - p.Top));
    }
    RefreshPreview();
    CheckLayout(Table);
    return PartFields();
}

WarningTree TPage_Main::RefreshWarnings() {
    CheckLayout(Table);
    return FillWarningTree(Table);
}

// The part and preview are refreshed even when there was nothing to undo.
bool TPage_Main::Undo() {
    bool done = History.Undo();
    NotifyPartChanged();
    RefreshPreview();
    CheckLayout(Table);
    return done;
}

bool TPage_Main::Redo() {
    bool done = History.Redo();
    NotifyPartChanged();
    RefreshPreview();
    CheckLayout(Table);
    return done;
}

// Each tool saves a single undo step before it runs, so one undo reverts the whole batch.
void TPage_Main::ApplyCopyInventories(int source, int target, int x, int y) {
    History.SaveState();
    CopyInventories(Table, source, target, x, y);
}

void TPage_Main::ApplyCoverGrid(const std::vector<int>& rows) {
    History.SaveState();
    for (int row : rows)
        CoverGrid(Table, row);
}

void TPage_Main::ApplyGridSize(const std::vector<int>& classes, int columns, int rows) {
    History.SaveState();
    CheckLayout(Table);
    for (int k : classes)
        SetClassGridSize(Table, k, columns, rows);
}
