#include "engine/editing/history.h"

History::History(InventoryTable& table) : table_(table) {
    slots_.reserve(SlotCount);
}

void History::SaveState() {
    if (count_ == SlotCount)
        start_ = (start_ + 1) % SlotCount;
    else
        ++count_;
    // The ring fills slot by slot before it wraps, so the top is at most one past the end.
    if (TopSlot() == int(slots_.size())) slots_.emplace_back();
    CopyTable(table_, slots_[TopSlot()]);
    redoCount_ = 0;
}

bool History::Undo() {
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

bool History::Redo() {
    if (redoCount_ == 0) return false;
    count_ += 2;
    --redoCount_;
    CopyTable(slots_[TopSlot()], table_);
    --count_;
    return true;
}

void History::DiscardLast() {
    if (count_ == 0) return;
    --count_;
    redoCount_ = 0;
}

void History::Clear() {
    count_ = 0;
    start_ = 0;
    redoCount_ = 0;
}
