/*
 * Tests the copy dialog's model against the bundled classic and expansion inventory tables. The
 * tests cover the confirmation texts, the source list built for a table and resolution, the
 * targets a chosen source enables and the fallback when the previous target is no longer offered,
 * CopyAllowed over a case table, and the row counts a copy writes. Each table is parsed once on
 * first use and then shared by every test here.
 */
#include "engine/tools/copy_dialog_model.h"

#include <gtest/gtest.h>

#include "table_text.h"

namespace {

// A function-local static parses the resource text on the first call; later calls return the same
// table by reference.
const InventoryTable& Classic() {
    static const InventoryTable table = ReadText(ResourceText("InventoryC.Txt"));
    return table;
}

const InventoryTable& Expansion() {
    static const InventoryTable table = ReadText(ResourceText("InventoryE.Txt"));
    return table;
}

// Lets the data-driven case table below pick its table with a plain bool.
const InventoryTable& TableOf(bool classic) {
    return classic ? Classic() : Expansion();
}

// Only OtherResolution and AllResolutions put the offset into the text; AllThisResolution leaves
// out the 80,60 it is given. Each text ends with a blank line, written as two CRLF pairs, before
// the question.
TEST(CopyDialogModel, ConfirmationTexts) {
    EXPECT_EQ(CopyConfirmationText("Barbarian", CopyTarget::AllThisResolution, "80", "60"),
              "Copy all data from Barbarian to all character inventories in this resolution"
              "\r\n\r\nAre you sure?");
    EXPECT_EQ(CopyConfirmationText("Amazon", CopyTarget::OtherResolution, "80", "60"),
              "Copy all data from Amazon to same panel in another resolution and make offset "
              "by 80,60\r\n\r\nAre you sure?");
    EXPECT_EQ(CopyConfirmationText("Druid2", CopyTarget::AllResolutions, "7", "0"),
              "Copy all data from Druid2 to all character inventories in all resolutions and "
              "make offset by 7,0\r\n\r\nAre you sure?");
}

TEST(CopyDialogModel, SourcesPerTableAndResolution) {
    CopySources classic = BuildCopySources(Classic(), 0, 9);
    ASSERT_EQ(classic.Names.size(), 12u);
    EXPECT_EQ(classic.Selected, 4);
    EXPECT_TRUE(classic.Enabled[4]);
    EXPECT_FALSE(classic.Enabled[5]);

    // At resolution 1 the expansion list holds rows 16 to 31, so list index = row - 16: row 30 is
    // selected at index 14.
    CopySources high = BuildCopySources(Expansion(), 1, 30);
    ASSERT_EQ(high.Names.size(), 16u);
    EXPECT_EQ(high.Names[0], "Amazon2");
    EXPECT_EQ(high.Names[15], "Assassin2");
    EXPECT_EQ(high.Selected, 14);
    EXPECT_EQ(high.Rows[0], 16);
    EXPECT_EQ(high.Rows[15], 31);
    // At resolution 0 the expansion list index equals the row, so index 13 is row 13, "Hireling".
    EXPECT_EQ(BuildCopySources(Expansion(), 0, 13).Names[13], "Hireling");
    EXPECT_EQ(BuildCopySources(Expansion(), 0, 13).Rows[13], 13);

    // A classic table has no 800x600 rows: its list names and copies its own 12 rows.
    CopySources classicHigh = BuildCopySources(Classic(), 1, 2);
    // The classic rows stay 0 to 11 with their own names, and row 2 stays selected at index 2.
    ASSERT_EQ(classicHigh.Rows.size(), 12u);
    EXPECT_EQ(classicHigh.Names[0], "Amazon");
    EXPECT_EQ(classicHigh.Rows[2], 2);
    EXPECT_EQ(classicHigh.Selected, 2);
}

// Enabled is indexed in CopyTarget order: 0 OtherResolution, 1 AllThisResolution, 2
// AllResolutions. When the previous target is disabled, Chosen falls back to an enabled one. In
// these cases OffsetsEnabled is true exactly when Chosen is not AllThisResolution.
TEST(CopyDialogModel, TargetsFollowTheSource) {
    CopyTargets merchant = TargetsForSource(Expansion(), 5, CopyTarget::AllResolutions);
    EXPECT_EQ(merchant.Enabled, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(merchant.Chosen, CopyTarget::OtherResolution);
    EXPECT_TRUE(merchant.OffsetsEnabled);

    // A classic table offers only AllThisResolution, so the requested OtherResolution falls back
    // to it and offsets are switched off.
    CopyTargets classic = TargetsForSource(Classic(), 2, CopyTarget::OtherResolution);
    EXPECT_EQ(classic.Enabled, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(classic.Chosen, CopyTarget::AllThisResolution);
    EXPECT_FALSE(classic.OffsetsEnabled);

    CopyTargets druid = TargetsForSource(Expansion(), 14, CopyTarget::AllResolutions);
    EXPECT_EQ(druid.Enabled, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(druid.Chosen, CopyTarget::AllResolutions);
    EXPECT_TRUE(druid.OffsetsEnabled);
    EXPECT_FALSE(TargetsForSource(Expansion(), 0, CopyTarget::AllThisResolution).OffsetsEnabled);

    // The same holds at 800x600: the merchant and hireling rows allow only the other
    // resolution, the class rows all three targets.
    for (int row : {21, 24, 29})
        EXPECT_EQ(TargetsForSource(Expansion(), row, CopyTarget::AllThisResolution).Enabled,
                  (std::array<bool, 3>{true, false, false}))
            << row;
    // These class rows at 800x600 enable AllThisResolution, so a previous choice of it is kept.
    for (int row : {16, 20, 30, 31})
        EXPECT_EQ(TargetsForSource(Expansion(), row, CopyTarget::AllThisResolution).Chosen,
                  CopyTarget::AllThisResolution)
            << row;
}

// Target is cast to CopyTarget in the order above. Rows outside the table (-1 and 32 in expansion,
// 14 and 16 in classic) are refused, as is the expansion separator row 12. In every classic case
// that is allowed, the target is AllThisResolution.
TEST(CopyDialogModel, AllowedCopiesAreWhatTheDialogOffers) {
    const struct {
        bool Classic;
        int Row;
        int Target;
        bool Allowed;
    } cases[] = {
        {false, 0, 0, true},   {false, 0, 1, true},  {false, 0, 2, true},   {false, 31, 2, true},
        {false, 14, 1, true},  {false, 5, 0, true},  {false, 5, 1, false},  {false, 12, 2, false},
        {false, 29, 1, false}, {false, 29, 0, true}, {false, 32, 0, false}, {false, -1, 0, false},
        {true, 4, 1, true},    {true, 0, 0, false},  {true, 2, 2, false},   {true, 5, 1, false},
        {true, 11, 0, false},  {true, 16, 1, false}, {true, 14, 1, false},
    };
    // The streamed values name the failing case, since one loop checks them all.
    for (const auto& c : cases)
        EXPECT_EQ(CopyAllowed(TableOf(c.Classic), c.Row, CopyTarget(c.Target)), c.Allowed)
            << c.Classic << " " << c.Row << " " << c.Target;
}

} // namespace

namespace {

// The count covers the rows the copy would write: Druid to all resolutions writes 6 + 7 = 13 rows,
// and the text splits that count by resolution.
TEST(CopyDialogModel, ConfirmationCountsTheRowsACopyWrites) {
    EXPECT_EQ(CopyChangeText(Expansion(), 0, CopyTarget::OtherResolution),
              "Copy Amazon's layout onto 1 row at 800x600?");
    EXPECT_EQ(CopyChangeText(Expansion(), 16, CopyTarget::AllThisResolution),
              "Copy Amazon2's layout onto 6 rows at 800x600?");
    EXPECT_EQ(CopyChangeText(Expansion(), 14, CopyTarget::AllResolutions),
              "Copy Druid's layout onto 13 rows (6 at 640x480, 7 at 800x600)?");
    EXPECT_EQ(CopyChangeText(Classic(), 2, CopyTarget::AllThisResolution),
              "Copy Necromancer's layout onto 4 rows at 640x480?");
    // A panel the table lacks at the other resolution gives nothing to copy onto.
    EXPECT_TRUE(CopyTargetRows(Classic(), 5, CopyTarget::OtherResolution).empty());
}

} // namespace
