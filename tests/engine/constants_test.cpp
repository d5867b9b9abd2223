/*
 * Checks the inventory name tables: RowName from index 12 on returns the entry after the
 * "Expansion" separator that RowNames holds at index 12, and the two 73-name column headers share
 * everything but their two grid-count names.
 */
#include "engine/document/constants.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joins the names with a tab between each pair and none at either end, the same shape as a
// tab-separated header line.
std::string JoinHeader(const std::array<std::string_view, 73>& names) {
    std::string line;
    for (auto name : names) {
        if (!line.empty()) line += '\t';
        line += name;
    }
    return line;
}

TEST(Constants, RowNamesSkipTheSeparator) {
    EXPECT_EQ(RowName(11), "Trophy Case Page 1");
    EXPECT_EQ(RowName(12), "Big Bank Page 1");
    EXPECT_EQ(RowName(29), "Hireling2");
    EXPECT_EQ(RowNames[12], "Expansion");
}

TEST(Constants, HeadersDifferOnlyInGridCountNames) {
    std::string expansion = JoinHeader(ColumnNamesExpansion);
    std::string classic = JoinHeader(ColumnNamesClassic);
    // 51 and 57 are the exact lengths of the first seven names joined, so each prefix ends right
    // after the grid-count pair.
    EXPECT_EQ(expansion.substr(0, 51), "class\tinvLeft\tinvRight\tinvTop\tinvBottom\tgridX\tgridY");
    EXPECT_EQ(classic.substr(0, 57),
              "class\tinvLeft\tinvRight\tinvTop\tinvBottom\tgridRows\tgridCols");
    EXPECT_TRUE(expansion.ends_with("glovesWidth\tglovesHeight"));
    EXPECT_EQ(ColumnNamesClassic[72], "glovesHeight");
}

} // namespace
