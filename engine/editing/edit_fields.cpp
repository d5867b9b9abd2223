/*
 * Gives each edit field its accepted range and fallback value. Only the size fields depend on the
 * part: main takes 0..16 (fallback 10 wide, 4 high), grid takes 1..255 (fallback 29), and any
 * other part takes 0..255.
 */
#include "engine/editing/edit_fields.h"

#include "engine/document/constants.h"

FieldRange FieldRangeOf(EditField field, PartKind part) {
    switch (field) {
    case EditField::Left:
        return {-800, 800, 0};
    case EditField::Right:
        return {-1, 1600, 0};
    case EditField::Top:
        return {-600, 600, 0};
    case EditField::Bottom:
        return {-1, 1200, 0};
    case EditField::Width:
    case EditField::Height: {
        bool width = field == EditField::Width;
        if (part == PartKind::main) return {0, 16, width ? 10 : 4};
        if (part == PartKind::grid) return {1, 255, 29};
        return {0, 255, 0};
    }
    }
    return {};
}
