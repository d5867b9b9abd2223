#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/document/constants.h"
#include "engine/document/table_source.h"

// The in-memory Inventory.txt: one plain record, copied whole by the history and by the
// restore after a failed read.

struct TablePart {
    bool Used = false;
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t Top = 0;
    int32_t Bottom = 0;
    uint8_t Width = 0;
    uint8_t Height = 0;

    bool operator==(const TablePart&) const = default;
};

// Value `field` (0..5) of a part in the file's column order: Left, Right, Top, Bottom, Width,
// Height.
inline int32_t PartField(const TablePart& part, int field) {
    switch (field) {
    case 0:
        return part.Left;
    case 1:
        return part.Right;
    case 2:
        return part.Top;
    case 3:
        return part.Bottom;
    case 4:
        return part.Width;
    default:
        return part.Height;
    }
}

struct TableRow {
    bool Used = false;
    uint8_t Warnings = 0;                         // warning-kind bits of the layout check
    std::array<bool, PartCount - 1> Overlap = {}; // parts grid .. gloves
    std::array<TablePart, PartCount> Parts = {};  // indexed by PartKind

    TablePart& Part(PartKind kind) { return Parts[static_cast<int>(kind)]; }
    const TablePart& Part(PartKind kind) const { return Parts[static_cast<int>(kind)]; }

    bool operator==(const TableRow&) const = default;
};

// A size the reader could not keep in a byte: what the file held and what was kept.
struct ClampedValue {
    int Row = 0;
    int Part = 0;
    bool Height = false; // the part's Height, else its Width
    int32_t Read = 0;
    uint8_t Kept = 0;
    bool operator==(const ClampedValue&) const = default;
};

struct InventoryTable {
    bool Classic = false;
    std::array<std::pair<int32_t, int32_t>, ClassCount> GridSizes = {}; // (X, Y) per class
    std::array<bool, TableRowCount> RowWarned = {};
    // A row's Used flag says whether the table has that row (see row_set.h).
    std::array<TableRow, TableRowCount> Rows = {};
    // The sizes the last read clamped, in file order.
    std::vector<ClampedValue> Clamps;
    // What the last read found amiss in the file as a whole (a last line that looks cut
    // short, rows missing from every row set), one warning each, as the warnings list shows.
    std::vector<std::string> FileWarnings;
    // The layout of the file the table was read from; none for a table written in the
    // game's own layout (the compiled-in tables).
    SourceRef Source;

    bool operator==(const InventoryTable&) const = default;
};

// Zeroes every value and clears every row's Used; part flags and warning results stay.
void ClearTable(InventoryTable& table);

// Whether two tables hold the same rows and values, whatever their warning results say.
bool SameLayout(const InventoryTable& a, const InventoryTable& b);

// Copies every field, flags and warning results included.
void CopyTable(const InventoryTable& source, InventoryTable& destination);

bool IsClassic(const InventoryTable& table);

// Row kinds. Character panels are drawn on the right half of the screen.
bool IsCharacterRow(int row);
bool IsLowResRow(int row);
// The same panel at the other resolution.
int OtherResolutionRow(int row);
bool IsGridPanelRow(int row);
bool IsHirelingRow(int row);

// Whether a part exists for a row right after a read, by row kind alone.
bool PartUsedByRow(int row, int part);

// Sets every row's and part's Used flag by the rules that hold after a read: the rows read
// are used, the others not; parts by row kind.
void SetUsedFlagsAfterRead(InventoryTable& table, const std::vector<int>& rowsRead);

// The Used flag of a part as the value setters recompute it.
bool PartUsedByValues(int part, const TablePart& values);

// The rows a layout mode can show, in panel-chooser order; the Warlock's follow the
// expansion rows.
const std::vector<int>& RowsOfLayoutMode(LayoutMode mode);
