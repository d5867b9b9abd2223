/*
 * Undo and redo of whole table states. Record keeps the table as it was before an action, drops
 * the oldest step past Depth, and clears redo. Undo and Redo swap a kept table with the live one
 * and move that step to the other list.
 */
#include "engine/editing/history.h"

#include <utility>

namespace {

const std::string NoName;

} // namespace

History::History(InventoryTable& table) : table_(table) {}

void History::Record(std::string name, InventoryTable before) {
    undo_.push_back({std::move(name), std::move(before)});
    if (undo_.size() > Depth) undo_.pop_front();
    redo_.clear();
}

bool History::Undo() {
    if (undo_.empty()) return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    // After the swap the step holds the state being left, which the opposite command brings back.
    std::swap(step.Table, table_);
    redo_.push_back(std::move(step));
    return true;
}

bool History::Redo() {
    if (redo_.empty()) return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    std::swap(step.Table, table_);
    undo_.push_back(std::move(step));
    return true;
}

void History::Clear() {
    undo_.clear();
    redo_.clear();
}

const std::string& History::UndoName() const {
    return undo_.empty() ? NoName : undo_.back().Name;
}

const std::string& History::RedoName() const {
    return redo_.empty() ? NoName : redo_.back().Name;
}
