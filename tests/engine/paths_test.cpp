/*
 * Checks path helpers for setting values and case-insensitive look-ups on disk, using a temporary
 * folder written per test. SettingsPath, EndsInSeparator, WithTrailingSeparator and AgainstBase
 * work on text alone. FindPathNoCase resolves each component of a path against the real folder,
 * and FindFileNoCase and FindDirectoryNoCase check the kind after resolving. FileLookups keeps
 * each answer per path.
 */
#include "engine/settings/paths.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Backslashes become slashes and trailing spaces are cut, but leading spaces stay, and a path of
// only spaces gives "".
TEST(Paths, BackslashesFromSettingsBecomeSlashes) {
    EXPECT_EQ(SettingsPath("Local\\"), "Local/");
    EXPECT_EQ(SettingsPath("PANELexp\\unused\\invchar6Tab.dc6"), "PANELexp/unused/invchar6Tab.dc6");
    EXPECT_EQ(SettingsPath("/already/fine"), "/already/fine");
    EXPECT_EQ(SettingsPath(""), "");
    EXPECT_EQ(SettingsPath("Local\\NpcInv.dc6 "), "Local/NpcInv.dc6");
    EXPECT_EQ(SettingsPath("  "), "");
    EXPECT_EQ(SettingsPath(" lead"), " lead");
}

// An empty path gets no separator, so WithTrailingSeparator("") stays empty instead of turning
// into "/".
TEST(Paths, TrailingSeparators) {
    EXPECT_TRUE(EndsInSeparator("Local/"));
    EXPECT_FALSE(EndsInSeparator("Local"));
    EXPECT_FALSE(EndsInSeparator(""));
    EXPECT_EQ(WithTrailingSeparator("Local"), "Local/");
    EXPECT_EQ(WithTrailingSeparator("Local/"), "Local/");
    EXPECT_EQ(WithTrailingSeparator(""), "");
}

// An absolute second argument replaces the base outright; an empty one gives the base unchanged.
TEST(Paths, RelativePathsAreTakenFromTheBase) {
    EXPECT_EQ(AgainstBase("/prog/", "Local/"), "/prog/Local/");
    EXPECT_EQ(AgainstBase("/prog/", "/mods/panel/"), "/mods/panel/");
    EXPECT_EQ(AgainstBase("/prog/", ""), "/prog/");
}

// The folder holds two files whose names differ only in case, so the look-up must choose between
// them.
TEST(FindPathNoCase, PrefersTheExactName) {
    TempFolder folder;
    folder.Write("Local/800BorderFrame.dc6", "a");
    folder.Write("Local/800borderframe.dc6", "b");
    EXPECT_EQ(FindPathNoCase(folder.Path("Local/800borderframe.dc6")),
              folder.Path("Local/800borderframe.dc6"));
    EXPECT_EQ(FindPathNoCase(folder.Path("Local/800BorderFrame.dc6")),
              folder.Path("Local/800BorderFrame.dc6"));
    // Neither spelling given: the first in name order.
    EXPECT_EQ(FindPathNoCase(folder.Path("LOCAL/800BORDERFRAME.DC6")),
              folder.Path("Local/800BorderFrame.dc6"));
}

// A trailing slash survives resolution. A missing last component, a path that runs on through a
// file, or an empty path gives no result.
TEST(FindPathNoCase, ResolvesEveryComponent) {
    TempFolder folder;
    folder.Write("data/Global/UI/Panel/invchar6.dc6", "x");
    EXPECT_EQ(FindPathNoCase(folder.Path("Data/global/ui/PANEL/InvChar6.DC6")),
              folder.Path("data/Global/UI/Panel/invchar6.dc6"));
    EXPECT_EQ(FindPathNoCase(folder.Path("DATA/GLOBAL/")), folder.Path("data/Global/"));
    EXPECT_EQ(FindPathNoCase(folder.Path("data/Global/UI/Panel/missing.dc6")), std::nullopt);
    EXPECT_EQ(FindPathNoCase(folder.Path("data/Global/UI/Panel/invchar6.dc6/inner")), std::nullopt);
    EXPECT_EQ(FindPathNoCase(""), std::nullopt);
}

// ResolvePathNoCase gives back the text it was given when nothing matches, where the Find
// functions give nothing.
TEST(FindPathNoCase, KindsAreCheckedAfterResolving) {
    TempFolder folder;
    folder.Write("Local/Inventory.txt", "x");
    EXPECT_EQ(FindFileNoCase(folder.Path("local/inventory.TXT")),
              folder.Path("Local/Inventory.txt"));
    EXPECT_EQ(FindFileNoCase(folder.Path("local/")), std::nullopt);
    EXPECT_EQ(FindDirectoryNoCase(folder.Path("LOCAL/")), folder.Path("Local/"));
    EXPECT_EQ(FindDirectoryNoCase(folder.Path("local/inventory.txt")), std::nullopt);
    EXPECT_EQ(ResolvePathNoCase(folder.Path("nothing")), folder.Path("nothing"));
    EXPECT_EQ(ResolvePathNoCase(folder.Path("LOCAL")), folder.Path("Local"));
}

// FileLookups keeps misses as well as hits, so the later write of late.dc6 stays unseen by the
// same object while a new FileLookups finds it.
TEST(FileLookups, AnswerAsFindFileNoCaseOncePerPath) {
    TempFolder folder;
    folder.Write("Local/Inventory.txt", "x");
    FileLookups lookups;
    EXPECT_EQ(lookups.FindFile(folder.Path("local/inventory.TXT")),
              folder.Path("Local/Inventory.txt"));
    EXPECT_EQ(lookups.FindFile(folder.Path("Local/")), std::nullopt);
    EXPECT_EQ(lookups.FindFile(folder.Path("Local/late.dc6")), std::nullopt);
    // The disk is taken as unchanged: a file that appears later is seen by fresh look-ups only.
    folder.Write("Local/late.dc6", "y");
    EXPECT_EQ(lookups.FindFile(folder.Path("Local/late.dc6")), std::nullopt);
    EXPECT_EQ(FileLookups().FindFile(folder.Path("local/LATE.dc6")), folder.Path("Local/late.dc6"));
}

} // namespace
