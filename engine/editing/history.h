#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/document/inventory_table.h"

// Undo and redo of whole user actions on one state (the table, a picture). Each step keeps
// the whole state as it was on the other side of the action: cheap for records this small,
// and no difference format.
template <class State> class StepHistory {
public:
    // How many actions can be taken back.
    static constexpr std::size_t Depth = 100;

    explicit StepHistory(State& state) : state_(state) {}

    // Keeps before, the state as it was before the action named name changed it, and ends
    // the redo chain; past Depth the oldest action falls out.
    void Record(std::string name, State before) {
        undo_.push_back({std::move(name), std::move(before)});
        if (undo_.size() > Depth) undo_.pop_front();
        redo_.clear();
    }
    // Both return false when there was nothing to take back or forward (the caller beeps).
    bool Undo() { return Move(undo_, redo_); }
    bool Redo() { return Move(redo_, undo_); }
    void Clear() {
        undo_.clear();
        redo_.clear();
    }

    std::size_t Count() const { return undo_.size(); }
    std::size_t RedoCount() const { return redo_.size(); }
    // The name of the action Undo or Redo would take; empty when there is none.
    const std::string& UndoName() const { return undo_.empty() ? NoName : undo_.back().Name; }
    const std::string& RedoName() const { return redo_.empty() ? NoName : redo_.back().Name; }

private:
    struct Step {
        std::string Name;
        State Kept;
    };

    // Swaps the newest step of from with the state and keeps it on to.
    template <class From, class To> bool Move(From& from, To& to) {
        if (from.empty()) return false;
        Step step = std::move(from.back());
        from.pop_back();
        std::swap(step.Kept, state_);
        to.push_back(std::move(step));
        return true;
    }

    inline static const std::string NoName;
    State& state_;
    std::deque<Step> undo_;
    std::vector<Step> redo_;
};

// The table's history, which the editor's Undo and Redo walk.
using History = StepHistory<InventoryTable>;
