/*
 * Checks how a text names a row: first the file's own spelling, then a standard name, then a
 * decimal or $-prefixed hex index, each ignoring case and surrounding spaces, with nothing found
 * for rows the table lacks. ModNamedTable renames every row so that file spellings and standard
 * names disagree.
 */
#include "engine/document/row_names.h"

#include <gtest/gtest.h>

#include "table_text.h"

namespace {

// The expansion table with the mod's own row names: "iv0" .. "iv31", row 0 named "Paladin".
InventoryTable ModNamedTable() {
    auto lines = ExpansionRowLines(RowCount);
    for (size_t i = 1; i < lines.size(); ++i)
        lines[i] = (i == 1 ? "Paladin" : "iv" + std::to_string(i - 1)) +
                   lines[i].substr(lines[i].find('\t'));
    return ReadText(JoinLines(lines, "\n"));
}

TEST(RowNames, ResolvesTheFilesSpellingThenTheStandardNameThenAnIndex) {
    struct Case {
        const char* Text;
        std::optional<int> ModNamed, Classic;
    };
    // "Paladin" names row 0 in the mod-named file but row 3 by its standard name in the classic
    // one; "paladin2" falls through to its standard name, row 19, because no line uses it.
    const Case cases[] = {
        {"iv3", 3, std::nullopt},
        {" IV3 ", 3, std::nullopt},
        {"Paladin", 0, 3},
        {"paladin2", 19, std::nullopt},
        {"Sorceress", 1, 1},
        {"Trophy Case Page 1", 11, 11},
        {"5", 5, 5},
        {" +5 ", 5, 5},
        {"007", 7, 7},
        {"31", 31, std::nullopt},
        {"$1F", 31, std::nullopt},
        {"32", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, std::nullopt},
        {"Druid", 14, std::nullopt},
        {"Nobody", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    const InventoryTable modNamed = ModNamedTable();
    const InventoryTable classic = ReadText(ResourceText("InventoryC.Txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ResolveRow(modNamed, c.Text), c.ModNamed);
        EXPECT_EQ(ResolveRow(classic, c.Text), c.Classic);
    }
}

TEST(RowNames, FileRowNameIsTheFilesSpelling) {
    const InventoryTable modNamed = ModNamedTable();
    EXPECT_EQ(FileRowName(modNamed, 0), "Paladin");
    EXPECT_EQ(FileRowName(modNamed, 20), "iv20");
    InventoryTable internal = modNamed;
    // Clearing Source drops the file's spellings, so the standard name is returned.
    internal.Source = {};
    EXPECT_EQ(FileRowName(internal, 20), "Barbarian2");
}

TEST(RowNames, KnownNamesIgnoreCaseAndSpaces) {
    EXPECT_EQ(KnownRowIndex("  amazon2 "), 16);
    EXPECT_EQ(KnownRowIndex("Bank Page2"), 24);
    EXPECT_EQ(KnownRowIndex("WARLOCK"), 32);
    EXPECT_EQ(KnownRowIndex("Warlock2"), 33);
    EXPECT_EQ(KnownRowIndex("Expansion"), std::nullopt);
    EXPECT_EQ(KnownRowIndex("Amazon 2"), std::nullopt);
}

} // namespace
