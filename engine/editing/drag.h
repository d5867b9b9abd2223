#pragma once

#include <cstdint>

#include "engine/document/inventory_table.h"

// What a drag of the selected part changes.
enum class DragMode : uint8_t {
    None = 0,
    Move,
    LeftEdge,
    TopEdge,
    RightEdge,
    BottomEdge,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Blocked,
};

// The pointer shapes of the preview; the window maps them to its own cursors.
enum class CursorKind : uint8_t { Arrow, SizeAll, SizeWE, SizeNS, SizeNWSE, SizeNESW };

// Edges of a part when the drag began.
struct PressEdges {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

struct HitResult {
    DragMode Zone = DragMode::None; // the grab band under the point
    DragMode Mode = DragMode::None; // what a press there drags, after the prevent options
    CursorKind Cursor = CursorKind::Arrow;
};

// Classifies (x, y) against the grab bands of a part, tolerance pixels wide.
HitResult ClassifyPoint(const TablePart& part, int x, int y, int tolerance, bool preventMoving,
                        bool preventResizing);

// Writes the part's edges for a drag in mode by (dx, dy) from the press. A slot cannot grow
// beyond 255 pixels, so its derived Width and Height always fit their byte.
void ApplyDrag(TablePart& part, DragMode mode, const PressEdges& press, int dx, int dy,
               bool isSlot);

// A derived slot size as its byte holds it: below 0 is 0, above 255 is 255.
uint8_t ClampToByte(int64_t value);
