#include "engine/editing/page_history.h"

TPage_History::TPage_History(InventoryTable& table) : table_(table) {
    slots_.reserve(SlotCount);
}

void TPage_History::SaveState() {
    if (count_ == SlotCount)
        start_ = (start_ + 1) % SlotCount;
    else
        ++count_;
    // The ring fills slot by slot before it wraps, so the top is at most one past the end.
    if (TopSlot() == int(slots_.size())) slots_.emplace_back();
    CopyTable(table_, slots_[TopSlot()]);
    redoCount_ = 0;
}

bool TPage_History::Undo() {
    if (count_ == 0) return false;
    if (redoCount_ == 0) {
        // The present table becomes the newest snapshot so that Redo can return to it.
        SaveState();
        --count_;
    }
    CopyTable(slots_[TopSlot()], table_);
    --count_;
    ++redoCount_;
    return true;
}

bool TPage_History::Redo() {
    if (redoCount_ == 0) return false;
    count_ += 2;
    --redoCount_;
    CopyTable(slots_[TopSlot()], table_);
    --count_;
    return true;
}

void TPage_History::DiscardLast() {
    if (count_ == 0) return;
    --count_;
    redoCount_ = 0;
}

void TPage_History::Clear() {
    count_ = 0;
    start_ = 0;
    redoCount_ = 0;
}
