#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/document/inventory_table.h"

// Which rows a table has, and so which panels exist: a row exists when its Used flag is
// set. A classic table has the 12 640x480 rows, an expansion table the game's 32, a table
// read by its row names (Diablo II: Resurrected and tables derived from it) the rows its
// file names. Everything that lists panels or classes asks here.

enum class TableProfile { Classic, Expansion, Resurrected };

bool HasRow(const InventoryTable& table, int row);

// Classic and expansion are the game's two row sets; any other set is a Resurrected table.
TableProfile ProfileOf(const InventoryTable& table);
// "classic", "expansion" or "resurrected".
std::string_view ProfileWord(TableProfile profile);
// "Classic", "Expansion" or "Resurrected", for the window.
std::string_view ProfileTitle(TableProfile profile);

// Every row a table can hold, in the order the game's files list them: the 640x480 rows,
// the Warlock, the 800x600 rows, the Warlock at 800x600.
extern const std::array<int, TableRowCount> GameRowOrder;

// The rows the table has, in the order of its file (GameRowOrder for a table without one).
std::vector<int> RowsInFileOrder(const InventoryTable& table);

// The rows the table has among those a layout mode shows, in panel-chooser order.
std::vector<int> PanelRows(const InventoryTable& table, LayoutMode mode);

// The 640x480 rows of the classes, in class order: Amazon, Sorceress, Necromancer, Paladin,
// Barbarian, Druid, Assassin, Warlock. Class k at 800x600 is OtherResolutionRow of entry k.
extern const std::array<int, ClassCount> ClassRowList;

// The class index (0..7) of a character row, or -1 for any other row.
int ClassIndexOfRow(int row);

// The rows the table has of class k, 640x480 first.
std::vector<int> ClassRowsOf(const InventoryTable& table, int k);

// The classes the table has at least one row of, in class order.
std::vector<int> TableClasses(const InventoryTable& table);

// The table's class rows of one resolution, in class order.
std::vector<int> ClassRowsAt(const InventoryTable& table, bool lowRes);

// The rows of one of the game's row sets that a table lacks, and which set that is.
struct MissingRows {
    std::string_view SetName;
    std::vector<int> Rows; // in GameRowOrder
};

// Nothing when rows (a table read by its row names) hold one of the game's row sets in
// full, the expansion's 32 or a Resurrected table's 28 or, with the Warlock, 30, or are
// exactly the classic 12. Otherwise the rows missing from the nearest of those sets: the one
// that misses the fewest, then the one beside which the table has the fewest other rows.
std::optional<MissingRows> RowsMissingFromEverySet(const std::vector<int>& rows);
