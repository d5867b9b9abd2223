/*
 * Edits the selected part of the table and draws its overlay, with each change wrapped in
 * BeginAction/EndAction so it becomes one undo step. Selection sets the row and part and redraws
 * the overlay and preview. A committed field value is clamped, written to the table, and kept
 * consistent with the opposite edge; for slots the size follows the edges. The tool actions copy
 * inventories, cover grids or set class grid sizes under a single named step. DrawOverlay keeps
 * the previous overlay and its bounds, so only the regions that changed are marked stale for
 * composing.
 */
#include <algorithm>

#include "engine/core/editor_core.h"
#include "engine/document/parse.h"
#include "engine/document/row_names.h"
#include "engine/editing/layout_check.h"
#include "engine/preview/overlay_draw.h"
#include "engine/tools/tools_copy.h"
#include "engine/tools/tools_fix_grid.h"

void EditorCore::SelectRow(int row) {
    // Out-of-range rows are pinned to the table's ends, so -3 selects row 0. The two panel flags
    // are always opposite.
    selectedRow_ = std::clamp(row, 0, TableRowCount - 1);
    isCharacterPanel_ = IsCharacterRow(selectedRow_);
    isOtherPanel_ = !isCharacterPanel_;
}

void EditorCore::SelectPart(PartKind part) {
    selectedPart_ = part;
}

SizeFields EditorCore::ApplySelection(const ChooserState& choosers, bool bothBorderAlways) {
    // The row is selected before SetBorderMode, which reads selectedRow_ to choose the half
    // border. The part index is clamped like the row.
    SelectRow(StateToId(table_, choosers));
    selectedPart_ = PartAt(std::clamp(choosers.Part, 0, PartCount - 1));
    SetBorderMode(bothBorderAlways ? BorderChoice::Both : BorderChoice::BesidePanel);
    // The overlay is drawn before the preview so that the composed preview uses the new overlay.
    DrawOverlay(selectedPart_);
    DrawPreview();
    NotifyPartChanged();
    return SizeFieldsFor(selectedPart_, IsClassic(table_));
}

void EditorCore::NotifyPartChanged() {
    // The callback is optional and gets the selected part's data together with its row and part.
    if (onPartChanged_)
        onPartChanged_(table_.Rows[selectedRow_].Part(selectedPart_), selectedRow_, selectedPart_);
}

void EditorCore::DrawOverlay(PartKind part) {
    const PixelBounds& d = overlayDrawn_;
    // The area covered by the last overlay is cleared to 0 before drawing. When the grid is
    // hidden, drawn stays default-constructed.
    preview_.Overlay.FillRect(d.Left, d.Top, d.Right, d.Bottom, 0);
    RowOverlay drawn;
    if (view_.ShowGrid) {
        // Drag colours show only while a press is held in some drag mode.
        bool dragColours = dragging_ && dragMode_ != DragMode::None;
        drawn = DrawRowOverlay(preview_.Overlay, table_.Rows[selectedRow_], PartIndex(part),
                               dragColours, ComparedRow());
    }
    // A part drawn as before paints the same pixels: only the others need composing again.
    const PixelBounds changed =
        lastOverlay_ ? ChangedParts(*lastOverlay_, drawn) : Union(d, drawn.Bounds);
    // Stale regions accumulate until they are composed. On the first draw, with no earlier
    // overlay, both the old and the new bounds are marked.
    preview_.Stale = Union(preview_.Stale, changed);
    overlayDrawn_ = drawn.Bounds;
    // Both are kept for the next call to compare against.
    lastOverlay_ = drawn;
}

void EditorCore::RefreshPreview() {
    DrawOverlay(selectedPart_);
    DrawPreview();
}

EditFields EditorCore::PartFields() const {
    // The fields come in the order Left, Right, Top, Bottom, Width, Height, as decimal text.
    const TablePart& p = table_.Rows[selectedRow_].Part(selectedPart_);
    return {std::to_string(p.Left),   std::to_string(p.Right), std::to_string(p.Top),
            std::to_string(p.Bottom), std::to_string(p.Width), std::to_string(p.Height)};
}

EditFields EditorCore::CommitField(EditField field, std::string_view text) {
    const int row = selectedRow_;
    const PartKind part = selectedPart_;
    // p refers into the table, so it reads back values that SetPartValue has just written.
    const TablePart& p = table_.Rows[row].Part(part);
    FieldRange range = FieldRangeOf(field, part);
    // The typed text is parsed and held to the field's range for this part, with range.Default as
    // the fallback.
    int32_t value = ParseClamped(text, range.Low, range.High, range.Default);
    BeginAction();
    switch (field) {
    case EditField::Left:
        SetPartValue(row, part, Edge::Left, value);
        // This reads the Left just written, so Right is raised to meet it. Example: Left goes from
        // 10 to 50 while Right is 40, so Right becomes 50.
        SetPartValue(row, part, Edge::Right, std::max(p.Right, p.Left));
        break;
    case EditField::Right:
        // Right is never stored below Left.
        SetPartValue(row, part, Edge::Right, std::max(value, p.Left));
        break;
    case EditField::Top:
        SetPartValue(row, part, Edge::Top, value);
        // Bottom is raised to at least the new Top, in the same way as Right for Left.
        SetPartValue(row, part, Edge::Bottom, std::max(p.Bottom, p.Top));
        break;
    case EditField::Bottom:
        SetPartValue(row, part, Edge::Bottom, std::max(value, p.Top));
        break;
    case EditField::Width:
    case EditField::Height:
        // The value is stored as a byte.
        SetPartSize(row, part, field == EditField::Width ? SizeAxis::Width : SizeAxis::Height,
                    uint8_t(value));
        break;
    }
    if (IsSlot(part)) {
        if (field == EditField::Left || field == EditField::Right)
            SetPartSize(row, part, SizeAxis::Width, ClampToByte(int64_t(p.Right) - p.Left));
        if (field == EditField::Top || field == EditField::Bottom)
            SetPartSize(row, part, SizeAxis::Height, ClampToByte(int64_t(p.Bottom) - p.Top));
    }
    // The row and part captured at entry name the step.
    EndAction(FieldActionName(row, part, field));
    RefreshPreview();
    // The layout is checked after the edit, and the fields are read back so the caller sees the
    // stored, clamped values.
    CheckLayout(table_);
    return PartFields();
}

WarningTree EditorCore::RefreshWarnings() {
    CheckLayout(table_);
    // The checks run first so that the tree reflects the current table.
    return FillWarningTree(table_);
}

void EditorCore::ApplyCopyInventories(int source, CopyTarget target, int x, int y) {
    BeginAction();
    CopyInventories(table_, source, target, x, y);
    // One undo step is named after the source row.
    EndAction("Copy inventories " + FileRowName(table_, source));
}

std::vector<std::string> EditorCore::ApplyCoverGrid(const std::vector<int>& rows) {
    std::vector<std::string> leftAlone;
    BeginAction();
    // Rows that CoverGrid refuses are reported with their note. A refusal with an empty note is
    // dropped, so the list can be shorter than the refusals.
    for (int row : rows)
        if (!CoverGrid(table_, row))
            if (std::string note = CoverRefusalNote(table_, row); !note.empty())
                leftAlone.push_back(std::move(note));
    EndAction("Fix grid");
    return leftAlone;
}

void EditorCore::ApplyGridSize(const std::vector<int>& classes, int columns, int rows) {
    BeginAction();
    // The layout is checked before any class's grid size is set.
    CheckLayout(table_);
    for (int k : classes)
        SetClassGridSize(table_, k, columns, rows);
    EndAction("Fix grid");
}
