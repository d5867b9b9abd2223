/*
 * Defines the name tables that constants.h declares: the row names as the game's files list them,
 * the column headers of both game versions, and the display names of the twelve parts. The column
 * arrays are built from macros, so each of the ten slots adds its six columns in the order a row
 * stores them. The thirteen leading columns plus those sixty make the 73 entries of each header.
 */
#include "engine/document/constants.h"

// Names of table rows 32 and 33; RowName reaches them as row - RowCount.
const std::array<std::string_view, 2> WarlockRowNames = {"Warlock", "Warlock2"};

// 33 entries, one more than RowCount, because entry 12, "Expansion", is the separator line.
// RowName therefore maps rows 12..31 to entries 13..32. For example, row 16 (the Amazon at
// 800x600) is entry 17, "Amazon2", and row 13 is entry 14, "Hireling".
const std::array<std::string_view, 33> RowNames = {"Amazon",
                                                   "Sorceress",
                                                   "Necromancer",
                                                   "Paladin",
                                                   "Barbarian",
                                                   "Monster",
                                                   "Trade Page 1",
                                                   "Trade Page 2",
                                                   "Bank Page 1",
                                                   "Transmogrify Box Page 1",
                                                   "Guild Vault Page 1",
                                                   "Trophy Case Page 1",
                                                   "Expansion",
                                                   "Big Bank Page 1",
                                                   "Hireling",
                                                   "Druid",
                                                   "Assassin",
                                                   "Amazon2",
                                                   "Sorceress2",
                                                   "Necromancer2",
                                                   "Paladin2",
                                                   "Barbarian2",
                                                   "Monster2",
                                                   "Trade Page 1-2",
                                                   "Trade Page 2-2",
                                                   "Bank Page2",
                                                   "Transmogrify Box2",
                                                   "Guild Vault Page2",
                                                   "Trophy Case Page2",
                                                   "Big Bank Page2",
                                                   "Hireling2",
                                                   "Druid2",
                                                   "Assassin2"};

// Expands to the six headers of one part: prefix followed by Left, Right, Top, Bottom, Width,
// Height, the order PartField uses. Adjacent string literals join, so each header is a single
// literal.
#define ORNIVALE_PART_COLUMNS(prefix)                                                              \
    prefix "Left", prefix "Right", prefix "Top", prefix "Bottom", prefix "Width", prefix "Height"
// The sixty slot columns in PartKind order, from rArm to gloves.
#define ORNIVALE_SLOT_COLUMNS                                                                      \
    ORNIVALE_PART_COLUMNS("rArm"), ORNIVALE_PART_COLUMNS("torso"), ORNIVALE_PART_COLUMNS("lArm"),  \
        ORNIVALE_PART_COLUMNS("head"), ORNIVALE_PART_COLUMNS("neck"),                              \
        ORNIVALE_PART_COLUMNS("rHand"), ORNIVALE_PART_COLUMNS("lHand"),                            \
        ORNIVALE_PART_COLUMNS("belt"), ORNIVALE_PART_COLUMNS("feet"),                              \
        ORNIVALE_PART_COLUMNS("gloves")

// The expansion header calls the grid's fields gridX and gridY.
const std::array<std::string_view, 73> ColumnNamesExpansion = {
    "class",         "invLeft",
    "invRight",      "invTop",
    "invBottom",     "gridX",
    "gridY",         "gridLeft",
    "gridRight",     "gridTop",
    "gridBottom",    "gridBoxWidth",
    "gridBoxHeight", ORNIVALE_SLOT_COLUMNS};

// Matches the expansion header except for columns 5 and 6, which are named gridRows and gridCols
// here.
const std::array<std::string_view, 73> ColumnNamesClassic = {
    "class",         "invLeft",
    "invRight",      "invTop",
    "invBottom",     "gridRows",
    "gridCols",      "gridLeft",
    "gridRight",     "gridTop",
    "gridBottom",    "gridBoxWidth",
    "gridBoxHeight", ORNIVALE_SLOT_COLUMNS};

#undef ORNIVALE_SLOT_COLUMNS
#undef ORNIVALE_PART_COLUMNS

// Indexed by PartKind: the panel, the grid, then the ten slots.
const std::array<std::string_view, PartCount> PartDisplayNames = {
    "Main", "Grid",       "Right Arm", "Torso", "Left Arm", "Head",
    "Neck", "Right Hand", "Left Hand", "Belt",  "Feet",     "Gloves"};
