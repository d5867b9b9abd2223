#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/document/inventory_table.h"

// Undo and redo of whole user actions. Each step keeps the whole table as it was on the
// other side of the action: cheap for a record this small, and no difference format.
class History {
public:
    // How many actions can be taken back.
    static constexpr std::size_t Depth = 100;

    explicit History(InventoryTable& table);

    // Keeps before, the table as it was before the action named name changed it, and ends
    // the redo chain; past Depth the oldest action falls out.
    void Record(std::string name, InventoryTable before);
    // Both return false when there was nothing to take back or forward (the caller beeps).
    bool Undo();
    bool Redo();
    void Clear();

    std::size_t Count() const { return undo_.size(); }
    std::size_t RedoCount() const { return redo_.size(); }
    // The name of the action Undo or Redo would take; empty when there is none.
    const std::string& UndoName() const;
    const std::string& RedoName() const;

private:
    struct Step {
        std::string Name;
        InventoryTable Table;
    };

    InventoryTable& table_;
    std::deque<Step> undo_;
    std::vector<Step> redo_;
};
