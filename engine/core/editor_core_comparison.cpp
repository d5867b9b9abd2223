/*
 * Keeps at most one compared table. CompareWith prepares it once and replaces any earlier
 * comparison, Differences diffs the live document against that preparation on every call, and
 * EndComparison drops it.
 */
#include "engine/core/editor_core.h"
#include "engine/document/row_set.h"

void EditorCore::CompareWith(InventoryTable other, std::string file) {
    // Built before other is moved into the comparison, because other is left moved-from after
    // that.
    DiffReady ready(other);
    comparison_.emplace(Comparison{std::move(other), std::move(file), std::move(ready)});
}

void EditorCore::EndComparison() {
    comparison_.reset();
}

std::string EditorCore::ComparedFile() const {
    return comparison_ ? comparison_->File : std::string();
}

TableDifferences EditorCore::Differences() const {
    return comparison_ ? DiffTables(table_, comparison_->Ready) : TableDifferences();
}

void EditorCore::ShowComparedOverlay(bool on) {
    if (comparison_) comparison_->Overlay = on;
}

const TableRow* EditorCore::ComparedRow() const {
    if (!ComparedOverlayShown() || !HasRow(comparison_->Other, selectedRow_)) return nullptr;
    return &comparison_->Other.Rows[size_t(selectedRow_)];
}
