/*
 * Exercises the recent-files list and the path shortener. Table-driven cases each run on a fresh
 * CountingList, whose clock stamps every add with its own time, and read the outcome through
 * Listed as "txt|dir|plt" strings. Load tests stand in for the settings store with a lookup over a
 * map, where an absent key reads as an empty string, and they build real files in a TempFolder so
 * existence checks have something to find. The quit test goes through EditorCore: it writes
 * Options.ini, then closes, reopens and loads the settings to read the same list back.
 */
#include "engine/settings/recent_files.h"

#include "engine/core/editor_core.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// (txt, dir, plt) of the filled entries, most recent first.
std::vector<std::string> Listed(const RecentFiles& list) {
    std::vector<std::string> listed;
    // Empty entries are skipped, so the result is the filled entries in slot order; Txt "A", Dir
    // "d", Plt "" becomes "A|d|".
    for (const RecentEntry& entry : list.Entries())
        if (!entry.Empty) listed.push_back(entry.Txt + "|" + entry.Dir + "|" + entry.Plt);
    return listed;
}

// A list whose clock counts calls, so each added entry carries its own time.
struct CountingList {
    RecentFiles List;
    int Ticks = 0;
    CountingList() {
        // The clock captures this, so a CountingList has to stay where it was built; successive
        // calls return "t1", "t2", and so on.
        List.SetClock([this] { return "t" + std::to_string(++Ticks); });
    }
};

TEST(RecentFiles, ListRules) {
    struct Step {
        char Operation; // 'a' AddRecent, 'r' RemoveRecent
        const char* Txt;
        const char* Plt;
    };
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
        std::vector<std::string> Expected;
    };
    // Adding "0" through "10" is eleven adds, and the expected list runs from "10" down to "1", so
    // only "0", the oldest, is pushed out and ten remain.
    std::vector<Step> eleven;
    static const char* Names[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const char* name : Names)
        eleven.push_back({'a', name, ""});
    std::vector<std::string> lastTen;
    for (int i = 10; i >= 1; --i)
        lastTen.push_back(std::string(Names[i]) + "|d|");
    const std::vector<Case> cases = {
        {"a duplicate moves to the top",
         {{'a', "A", ""}, {'a', "B", ""}, {'a', "C", ""}, {'a', "A", ""}},
         {"A|d|", "C|d|", "B|d|"}},
        {"the eleventh pushes out the oldest", eleven, lastTen},
        {"another palette is another entry",
         {{'a', "A", "p1"}, {'a', "A", "p2"}},
         {"A|d|p2", "A|d|p1"}},
        {"an empty table is added like any other", {{'a', "", ""}}, {"|d|"}},
        {"removing drops every equal entry and closes the gap",
         {{'a', "A", ""}, {'a', "B", ""}, {'a', "C", ""}, {'r', "B", ""}},
         {"C|d|", "A|d|"}},
        {"removing what is not there changes nothing", {{'a', "A", ""}, {'r', "A", "p"}}, {"A|d|"}},
    };
    // Each case starts from an empty list and uses "d" as the folder for every add and remove, so
    // entries differ only in table and palette.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CountingList recent;
        for (const Step& step : c.Steps) {
            if (step.Operation == 'a')
                recent.List.AddRecent(step.Txt, "d", step.Plt);
            else
                recent.List.RemoveRecent(step.Txt, "d", step.Plt);
        }
        EXPECT_EQ(Listed(recent.List), c.Expected);
        EXPECT_EQ(recent.List.Count(), int(c.Expected.size()));
        // Slots from Count up to RecentCount must be fully blank, which checks that filled entries
        // are packed at the front with no gap left by a removal.
        for (int i = recent.List.Count(); i < RecentCount; ++i) {
            const RecentEntry& slot = recent.List.Entries()[std::size_t(i)];
            EXPECT_TRUE(slot.Empty && slot.Txt.empty() && slot.Dir.empty() && slot.Plt.empty() &&
                        slot.Tim.empty());
        }
    }
}

// Windows users write "\", Linux disks vary the letter case: one configuration, one entry.
TEST(RecentFiles, EntriesNamingTheSameFilesAreOne) {
    struct Case {
        const char* Name;
        RecentEntry Again;
        bool Merged;
    };
    const RecentEntry first{false, "/mods/Mod/Inventory.txt", "/mods/Mod/panel/",
                            "/mods/Mod/pal.dat", ""};
    // Dropping only the trailing separator still merges, while "/mods/Mod/" is another folder and
    // an empty palette is another palette.
    const Case cases[] = {
        {"letter case",
         {false, "/MODS/mod/inventory.TXT", "/mods/MOD/Panel/", "/mods/mod/PAL.DAT"},
         true},
        {"backslashes",
         {false, "\\mods\\Mod\\Inventory.txt", "\\mods\\Mod\\panel\\", "\\mods\\Mod\\pal.dat"},
         true},
        {"no trailing separator", {false, first.Txt, "/mods/Mod/panel", first.Plt}, true},
        {"another table", {false, "/mods/Mod/Inventory2.txt", first.Dir, first.Plt}, false},
        {"another folder", {false, first.Txt, "/mods/Mod/", first.Plt}, false},
        {"another palette", {false, first.Txt, first.Dir, ""}, false},
    };
    // Each case adds first, then an unrelated entry, then Again; a merged Again replaces first
    // rather than adding a third entry, and the top entry carries Again's spelling.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CountingList recent;
        recent.List.AddRecent(first.Txt, first.Dir, first.Plt);
        recent.List.AddRecent("/other.txt", "", "");
        recent.List.AddRecent(c.Again.Txt, c.Again.Dir, c.Again.Plt);
        const RecentEntry& top = recent.List.Entries()[0];
        EXPECT_EQ(top.Txt + top.Dir + top.Plt, c.Again.Txt + c.Again.Dir + c.Again.Plt);
        EXPECT_EQ(recent.List.Count(), c.Merged ? 2 : 3);
        // Removing by first's spelling also removes a merged entry spelled differently, which
        // leaves one entry when merged and two otherwise.
        recent.List.RemoveRecent(first.Txt, first.Dir, first.Plt);
        EXPECT_EQ(recent.List.Count(), c.Merged ? 1 : 2);
    }
}

TEST(RecentFiles, AnEntryNamingTheFilesOfOneAboveItDropsOutAtLoad) {
    TempFolder folder;
    const std::string table = folder.Write("mod/Inventory.txt", "x");
    const std::string dir = folder.MakeFolder("mod");
    // Entry 1 names entry 0's files in other letter case and sits below it, so it is dropped;
    // entry 2 has no RecentDir key, reads an empty folder, differs from entry 0 and stays, keeping
    // its own time at index 1.
    const std::map<std::string, std::string> keys = {
        {"RecentTxt0", table},
        {"RecentDir0", dir},
        {"RecentTim0", "newer"},
        {"RecentTxt1", folder.Path("MOD/INVENTORY.txt")},
        {"RecentDir1", folder.Path("mod")},
        {"RecentTim1", "older"},
        {"RecentTxt2", table},
        {"RecentTim2", "another folder"},
    };
    RecentFiles recent;
    recent.LoadRecent([&keys](std::string_view key) {
        auto found = keys.find(std::string(key));
        return found == keys.end() ? std::string() : found->second;
    });
    EXPECT_EQ(Listed(recent), (std::vector<std::string>{table + "|" + dir + "|", table + "||"}));
    EXPECT_EQ(recent.Entries()[1].Tim, "another folder");
}

TEST(RecentFiles, AddingAgainGivesTheEntryANewTime) {
    CountingList recent;
    recent.List.AddRecent("A", "d", "");
    recent.List.AddRecent("B", "d", "");
    // Re-adding A stamps it "t3" and moves it to the top, while B keeps the "t2" it got when it
    // was added.
    recent.List.AddRecent("A", "d", "");
    EXPECT_EQ(recent.List.Entries()[0].Tim, "t3");
    EXPECT_EQ(recent.List.Entries()[1].Tim, "t2");
}

TEST(RecentFiles, VanishedFilesDropOutAtLoad) {
    TempFolder folder;
    const std::string table = folder.Write("mod/Inventory.txt", "x");
    const std::string palette = folder.Write("pal.dat", "x");
    const std::string dir = folder.MakeFolder("mod");
    std::map<std::string, std::string> keys;
    // Writes all four keys of slot n; slot 4 is never written, so loading has to step over a gap
    // between filled slots.
    auto put = [&keys](int n, std::string txt, std::string dir, std::string plt) {
        keys["RecentTxt" + std::to_string(n)] = std::move(txt);
        keys["RecentDir" + std::to_string(n)] = std::move(dir);
        keys["RecentPlt" + std::to_string(n)] = std::move(plt);
        keys["RecentTim" + std::to_string(n)] = "when " + std::to_string(n);
    };
    put(0, table, dir, palette);                       // kept
    put(1, folder.Path("gone.txt"), dir, "");          // table deleted
    put(2, table, folder.Path("gone/"), "");           // working directory gone
    put(3, table, dir, folder.Path("gone.dat"));       // palette gone
    put(5, table, "", "");                             // program's own folder and palette: kept
    put(6, "", dir, palette);                          // no table: empty
    put(7, folder.Path("MOD/inventory.TXT"), dir, ""); // letter case differs: kept
    RecentFiles recent;
    recent.LoadRecent([&keys](std::string_view key) {
        auto found = keys.find(std::string(key));
        return found == keys.end() ? std::string() : found->second;
    });
    // Survivors are packed in slot order 0, 5, 7, and each keeps its own time, so index 1 holds
    // "when 5"; entry 7 is not merged into entry 0 because its palette differs.
    EXPECT_EQ(Listed(recent),
              (std::vector<std::string>{table + "|" + dir + "|" + palette, table + "||",
                                        folder.Path("MOD/inventory.TXT") + "|" + dir + "|"}));
    EXPECT_EQ(recent.Entries()[0].Tim, "when 0");
    EXPECT_EQ(recent.Entries()[1].Tim, "when 5");
}

TEST(RecentFiles, QuitWritesTheFortyRecentKeysBeforeThePaths) {
    TempFolder home;
    home.Write("Options.ini", "[Settings]\r\nBackground=\r\n");
    NoPrompt prompt;
    EditorCore main(prompt);
    main.SetProgramDir(home.Path());
    main.OpenSettings(true);
    main.Recent().SetClock([] { return std::string("12/13/26  01:02:03"); });
    main.Recent().AddRecent(home.Write("a.txt", "x"), home.Path(), "");
    ASSERT_TRUE(main.WriteQuitSettings(main.CurrentSettings().TxtFile));
    const std::string written = home.Read("Options.ini");
    // Background keeps its line and the three Working_ keys are written empty; then a [Recent]
    // section follows where slot 0 holds the added entry and every later slot still writes its
    // four keys with empty values, all ending in CRLF.
    std::string expected = "[Settings]\r\nBackground=\r\nWorking_PLT=\r\nWorking_TXT=\r\n"
                           "Working_DIR=\r\n[Recent]\r\nRecentTxt0=" +
                           home.Path("a.txt") + "\r\nRecentDir0=" + home.Path() +
                           "\r\nRecentPlt0=\r\nRecentTim0=12/13/26  01:02:03\r\n";
    for (int n = 1; n < RecentCount; ++n)
        for (const char* key : {"RecentTxt", "RecentDir", "RecentPlt", "RecentTim"})
            expected += key + std::to_string(n) + "=\r\n";
    EXPECT_EQ(written, expected);

    // Read back at the next start, the list is the same.
    main.CloseSettings();
    // Reopening and loading reads the section back; a.txt and the home folder still exist, so the
    // entry survives the checks made at load.
    main.SetProgramDir(home.Path());
    main.OpenSettings(true);
    main.LoadRecent();
    EXPECT_EQ(Listed(main.Recent()),
              (std::vector<std::string>{home.Path("a.txt") + "|" + home.Path() + "|"}));
}

// Worked through the first path of 36 characters: at 30, keeping "Diablo II\" would need 34, so
// only "Mod\" follows "C:\...\", which gives 24; at 22 and 20, "C:\...\Inventory.txt" (20) fits;
// at 19 the drive goes, which gives "...\Inventory.txt" (17); below 17 only the name is left, and
// it is returned even when wider than the limit, as at 5.
TEST(ShortenPath, FoldersGiveWayThenTheDriveThenAllButTheName) {
    // One pixel a character keeps the widths easy to follow.
    auto width = [](std::string_view text) { return int(text.size()); };
    struct Case {
        const char* Path;
        int MaxWidth;
        const char* Expected;
    };
    // For Unix paths the root "/" plays the drive's part, and a path ending in a separator has an
    // empty name, so "/.../" fits in 8 and ".../" is returned at 4.
    const Case cases[] = {
        {"C:\\Games\\Diablo II\\Mod\\Inventory.txt", 100,
         "C:\\Games\\Diablo II\\Mod\\Inventory.txt"},
        {"C:\\Games\\Diablo II\\Mod\\Inventory.txt", 30, "C:\\...\\Mod\\Inventory.txt"},
        {"C:\\Games\\Diablo II\\Mod\\Inventory.txt", 22, "C:\\...\\Inventory.txt"},
        {"C:\\Games\\Diablo II\\Mod\\Inventory.txt", 20, "C:\\...\\Inventory.txt"},
        {"C:\\Games\\Diablo II\\Mod\\Inventory.txt", 19, "...\\Inventory.txt"},
        {"C:\\Games\\Diablo II\\Mod\\Inventory.txt", 13, "Inventory.txt"},
        {"C:\\Games\\Diablo II\\Mod\\Inventory.txt", 5, "Inventory.txt"},
        {"/home/ana/mods/.hidden/panel/Inventory.txt", 36, "/.../.hidden/panel/Inventory.txt"},
        {"/home/ana/mods/.hidden/panel/Inventory.txt", 28, "/.../panel/Inventory.txt"},
        {"/home/ana/mods/.hidden/panel/Inventory.txt", 18, "/.../Inventory.txt"},
        {"/home/ana/mods/.hidden/panel/Inventory.txt", 17, ".../Inventory.txt"},
        {"/home/ana/mods/.hidden/panel/Inventory.txt", 16, "Inventory.txt"},
        {"/Inventory.txt", 5, "Inventory.txt"},
        {"D:\\Inventory.txt", 5, "Inventory.txt"},
        {"Inventory.txt", 5, "Inventory.txt"},
        {"/home/ana/mods/", 8, "/.../"},
        {"/home/ana/mods/", 4, ".../"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Path) + " in " + std::to_string(c.MaxWidth));
        EXPECT_EQ(ShortenPath(c.Path, width, c.MaxWidth), c.Expected);
    }
}

} // namespace
