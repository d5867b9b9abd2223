// Any table that reads, edited as the editor edits it (values set in the rows it has, the
// edits chosen by the input's own bytes), saves to bytes that read back to the very values
// saved, and that save again unchanged.

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/document/row_set.h"
#include "engine/document/table_writer.h"
#include "fuzz/fuzzed_table.h"

namespace {

// Numbers drawn from a hash of the input, so one input always makes the same edits.
class EditChooser {
public:
    explicit EditChooser(std::span<const uint8_t> bytes) {
        for (uint8_t byte : bytes)
            state_ = (state_ ^ byte) * 0x100000001B3u;
    }

    uint32_t Next(uint32_t below) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return uint32_t(state_ >> 33) % below;
    }

private:
    uint64_t state_ = 0xCBF29CE484222325u;
};

int32_t ChosenValue(EditChooser& chooser) {
    const int32_t interesting[] = {0,
                                   -1,
                                   1,
                                   255,
                                   256,
                                   std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::max()};
    const uint32_t pick = chooser.Next(9);
    if (pick < 7) return interesting[pick];
    return pick == 7 ? int32_t(chooser.Next(1000)) : int32_t(chooser.Next(0xFFFFFFFFu));
}

// Sets field 0..5 (the four edges, Width, Height) of a part as the editor's setters do.
void SetValue(TableRow& row, int part, int field, int32_t value) {
    TablePart& values = row.Parts[size_t(part)];
    switch (field) {
    case 4:
        values.Width = uint8_t(value);
        return;
    case 5:
        values.Height = uint8_t(value);
        return;
    default:
        int32_t* edges[] = {&values.Left, &values.Right, &values.Top, &values.Bottom};
        *edges[field] = value;
        values.Used = PartUsedByValues(part, values);
    }
}

void Edit(InventoryTable& table, EditChooser& chooser) {
    const std::vector<int> rows = RowsInFileOrder(table);
    if (rows.empty()) return;
    for (uint32_t edits = 1 + chooser.Next(8); edits > 0; --edits) {
        const int k = int(chooser.Next(ValuesPerRow));
        TableRow& row = table.Rows[size_t(rows[chooser.Next(uint32_t(rows.size()))])];
        SetValue(row, k / ValuesPerPart, k % ValuesPerPart, ChosenValue(chooser));
    }
}

bool SameValues(const InventoryTable& a, const InventoryTable& b) {
    if (a.Classic != b.Classic) return false;
    for (size_t r = 0; r < a.Rows.size(); ++r) {
        if (a.Rows[r].Used != b.Rows[r].Used) return false;
        for (size_t p = 0; p < a.Rows[r].Parts.size(); ++p) {
            TablePart x = a.Rows[r].Parts[p], y = b.Rows[r].Parts[p];
            x.Used = y.Used = false; // set by row kind on a read, by values on an edit
            if (x != y) return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InventoryTable table;
    if (!ReadFuzzedTable(table, data, size)) return 0;
    EditChooser chooser(std::span(data, size));
    Edit(table, chooser);
    const std::vector<uint8_t> saved = ComposeTable(table);
    InventoryTable again;
    try {
        ReadTable(again, saved);
    } catch (const TableReadError&) {
        __builtin_trap();
    }
    if (!SameValues(again, table) || ComposeTable(again) != saved) __builtin_trap();
    return 0;
}
