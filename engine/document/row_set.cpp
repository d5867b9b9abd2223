/*
 * Answers which rows a table has through HasRow, which reads each row's Used flag. Built on that
 * are the profile, the file order, the rows of a layout mode and the grouping by class.
 * ClassRowList holds each class's 640x480 row, and OtherResolutionRow pairs it with the 800x600
 * one. RowsMissingFromEverySet checks the rows a read found against the complete row sets and
 * reports the gaps of the nearest set.
 */
#include "engine/document/row_set.h"

#include <algorithm>

// The Warlock rows follow the 16 rows of each resolution.
const std::array<int, TableRowCount> GameRowOrder = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, WarlockRow,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, Warlock2Row};

// Rows 14 and 15 are the Druid and the Assassin; rows 5..13 are not class rows.
const std::array<int, ClassCount> ClassRowList = {0, 1, 2, 3, 4, 14, 15, WarlockRow};

namespace {

bool HasExactly(const InventoryTable& table, int count) {
    // True only when rows 0..count-1 are present and every later row is absent. With count 12, a
    // table that also has row 12 fails.
    for (int row = 0; row < TableRowCount; ++row)
        if (HasRow(table, row) != (row < count)) return false;
    return true;
}

} // namespace

bool HasRow(const InventoryTable& table, int row) {
    // Rows out of range, negative ones included, count as absent instead of indexing past Rows.
    return row >= 0 && row < TableRowCount && table.Rows[size_t(row)].Used;
}

TableProfile ProfileOf(const InventoryTable& table) {
    if (HasExactly(table, ClassicRowCount)) return TableProfile::Classic;
    if (HasExactly(table, RowCount)) return TableProfile::Expansion;
    return TableProfile::Resurrected;
}

std::string_view ProfileWord(TableProfile profile) {
    constexpr std::string_view words[] = {"classic", "expansion", "resurrected"};
    // Indexed by the enumerator's value: Classic, Expansion, Resurrected.
    return words[static_cast<int>(profile)];
}

std::string_view ProfileTitle(TableProfile profile) {
    constexpr std::string_view titles[] = {"Classic", "Expansion", "Resurrected"};
    return titles[static_cast<int>(profile)];
}

std::vector<int> RowsInFileOrder(const InventoryTable& table) {
    std::vector<int> rows;
    if (table.Source.Layout) {
        for (const SourceLine& line : table.Source.Layout->Lines)
            if (line.Kind == SourceLineKind::Row && HasRow(table, line.Row))
                rows.push_back(line.Row);
        return rows;
    }
    for (int row : GameRowOrder)
        if (HasRow(table, row)) rows.push_back(row);
    return rows;
}

std::vector<int> PanelRows(const InventoryTable& table, LayoutMode mode) {
    std::vector<int> rows;
    for (int row : RowsOfLayoutMode(mode))
        if (HasRow(table, row)) rows.push_back(row);
    return rows;
}

int ClassIndexOfRow(int row) {
    for (int k = 0; k < ClassCount; ++k)
        if (row == ClassRowList[size_t(k)] || row == OtherResolutionRow(ClassRowList[size_t(k)]))
            return k;
    return -1;
}

std::vector<int> ClassRowsOf(const InventoryTable& table, int k) {
    std::vector<int> rows;
    if (k < 0 || k >= ClassCount) return rows;
    for (int row : {ClassRowList[size_t(k)], OtherResolutionRow(ClassRowList[size_t(k)])})
        if (HasRow(table, row)) rows.push_back(row);
    return rows;
}

std::vector<int> TableClasses(const InventoryTable& table) {
    std::vector<int> classes;
    for (int k = 0; k < ClassCount; ++k)
        if (!ClassRowsOf(table, k).empty()) classes.push_back(k);
    return classes;
}

std::vector<int> ClassRowsAt(const InventoryTable& table, bool lowRes) {
    std::vector<int> rows;
    for (int row : ClassRowList) {
        // With lowRes false, each entry maps to its 800x600 row: 0 to 16, and WarlockRow to
        // Warlock2Row.
        int atResolution = lowRes ? row : OtherResolutionRow(row);
        if (HasRow(table, atResolution)) rows.push_back(atResolution);
    }
    return rows;
}

namespace {

// The guild vault and trophy case at both resolutions, which Resurrected tables leave out.
constexpr int VaultAndTrophyRows[] = {10, 11, 26, 27};

struct RowSet {
    std::string_view Name;
    std::vector<int> Rows;
};

std::vector<int> GameRowsWithout(std::vector<int> absent) {
    std::vector<int> rows;
    for (int row : GameRowOrder)
        if (std::find(absent.begin(), absent.end(), row) == absent.end()) rows.push_back(row);
    return rows;
}

const std::array<RowSet, 3>& CompleteRowSets() {
    // Built once, on first use. The names are string literals, so their views stay valid.
    static const std::array<RowSet, 3> sets = [] {
        std::vector<int> vaults(std::begin(VaultAndTrophyRows), std::end(VaultAndTrophyRows));
        std::vector<int> vaultsAndWarlock = vaults;
        vaultsAndWarlock.insert(vaultsAndWarlock.end(), {WarlockRow, Warlock2Row});
        // Taking the 2 Warlock rows from the 34 leaves 32. Taking the 4 vault and trophy rows as
        // well leaves 28. Taking only those 4 leaves 30.
        return std::array<RowSet, 3>{
            RowSet{"the expansion's 32 rows", GameRowsWithout({WarlockRow, Warlock2Row})},
            RowSet{"a Resurrected table's 28 rows", GameRowsWithout(vaultsAndWarlock)},
            RowSet{"the 30 rows of a Resurrected table with the Warlock", GameRowsWithout(vaults)}};
    }();
    return sets;
}

bool Holds(const std::vector<int>& rows, int row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

} // namespace

std::optional<MissingRows> RowsMissingFromEverySet(const std::vector<int>& rows) {
    // The classic 12 are not among CompleteRowSets, so they are recognised here first.
    const bool classic =
        rows.size() == size_t(ClassicRowCount) &&
        std::all_of(rows.begin(), rows.end(), [](int row) { return row < ClassicRowCount; });
    if (classic) return std::nullopt;
    std::optional<MissingRows> nearest;
    size_t nearestOthers = 0;
    for (const RowSet& set : CompleteRowSets()) {
        MissingRows missing{set.Name, {}};
        for (int row : set.Rows)
            if (!Holds(rows, row)) missing.Rows.push_back(row);
        // A set held in full ends the search with nothing, even when the read also has rows
        // outside that set.
        if (missing.Rows.empty()) return std::nullopt;
        // The rows the read has beyond this set, used only to break ties.
        const size_t others = size_t(std::count_if(rows.begin(), rows.end(),
                                                   [&](int row) { return !Holds(set.Rows, row); }));
        // Strict comparisons keep the earlier set on a full tie. For example, with rows 0..31
        // except 5, the 32-row set and the 28-row set each miss only row 5. The 32-row set wins,
        // with no other rows against 4 (10, 11, 26, 27).
        if (!nearest || missing.Rows.size() < nearest->Rows.size() ||
            (missing.Rows.size() == nearest->Rows.size() && others < nearestOthers)) {
            nearest = std::move(missing);
            nearestOthers = others;
        }
    }
    return nearest;
}
