#pragma once

#include <cstdint>
#include <vector>

#include "engine/document/inventory_table.h"

// Undo and redo as whole copies of the table in a ring of 100 snapshots. Taking a copy
// before every change is cheap for a record this small and needs no difference format.
// Snapshots are made as the ring first fills, so a session with few edits pays for few.
class History {
public:
    static constexpr int SlotCount = 100;

    explicit History(InventoryTable& table);

    // Stores the live table as the newest snapshot and ends the redo chain.
    void SaveState();
    // Both return false when there was nothing to take back or forward (the caller beeps).
    bool Undo();
    bool Redo();
    // Forgets the newest snapshot, as a click that changed nothing leaves no step.
    void DiscardLast();
    void Clear();

    uint16_t Count() const { return count_; }
    int16_t RedoCount() const { return redoCount_; }
    uint16_t Start() const { return start_; }

private:
    int TopSlot() const { return (start_ + count_ - 1) % SlotCount; }

    InventoryTable& table_;
    uint16_t count_ = 0;
    int16_t redoCount_ = 0;
    uint16_t start_ = 0;
    std::vector<InventoryTable> slots_;
};
