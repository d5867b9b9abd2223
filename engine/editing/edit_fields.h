#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/editing/selection.h"

// The six numeric fields of the edit toolbox, in their order.
enum class EditField : int { Left = 0, Right, Top, Bottom, Width, Height };

constexpr std::size_t FieldIndex(EditField field) {
    return static_cast<std::size_t>(field);
}

// The texts the six fields show.
using EditFields = std::array<std::string, 6>;

// A field's accepted range and the value an unreadable text gives.
struct FieldRange {
    int Low = 0;
    int High = 0;
    int Default = 0;
};

// The range of a field while part is selected (the size fields depend on the part).
FieldRange FieldRangeOf(EditField field, PartKind part);

// The keys the preview acts on; the window maps its toolkit's keys to these once.
enum class PreviewKey { Other, Left, Up, Right, Down };

// The options of the preview that change what the pointer does.
struct PointerOptions {
    bool PreventMoving = false;
    bool PreventResizing = false;
    bool DrawInfo = true;
};
