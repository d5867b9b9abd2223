#pragma once

#include <array>
#include <cstddef>

// The five toolboxes of the tool column, top to bottom.
enum class ToolboxId { Main, Edits, Zoom, Options, Warnings };

inline constexpr std::array<ToolboxId, 5> ToolboxIds = {
    ToolboxId::Main, ToolboxId::Edits, ToolboxId::Zoom, ToolboxId::Options, ToolboxId::Warnings};

// Where a toolbox's own item sits in an array kept in column order.
constexpr std::size_t SlotOf(ToolboxId id) {
    return static_cast<std::size_t>(id);
}
