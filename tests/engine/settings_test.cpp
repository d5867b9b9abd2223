/*
 * Tests how the editor core finds, reads and rewrites its Options.ini settings in a program
 * directory. Each test gets a fresh temporary folder and an EditorCore built on a prompt. Open
 * writes Options.ini there, sets the program directory and opens the settings with path reading.
 * The tests check three things: the paths resolved into CurrentSettings, the lookup order of
 * external file, then compiled-in copy, then caller default, and what the write calls leave on
 * disk. Whether Options.ini exists is recorded by SetProgramDir, so a file created later counts
 * only after that call is made again.
 */
#include "engine/core/editor_core.h"

#include "scripted_prompt.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

namespace {

// An engine whose program directory is a fresh temporary folder.
class SettingsTest : public ::testing::Test {
protected:
    // Path() ends in a slash, so the expected directories below are compared as Home.Path() or
    // Home.Path("Sub/").
    TempFolder Home;
    // Declared before Main because Main takes it by reference, and members are built in
    // declaration order.
    NoPrompt Prompt;
    EditorCore Main{Prompt};
    // Changes one path of the engine's settings, as switching configurations does.
    void SetPath(std::string Settings::*path, std::string value) {
        // Copies the whole current record, changes one member through the pointer-to-member and
        // hands it back through UsePaths, so every other path keeps its current value; for example
        // SetPath(&Settings::WorkingDir, "cfg") changes only the working directory.
        Settings paths = Main.CurrentSettings();
        paths.*path = std::move(value);
        Main.UsePaths(paths);
    }

    // With withOptions false no Options.ini is written, giving the no-file case; an empty options
    // string with withOptions true writes an empty file. SetProgramDir comes first because it
    // records whether the file exists, and OpenSettings(true) relies on that record.
    void Open(const std::string& options = {}, bool withOptions = true) {
        if (withOptions) Home.Write("Options.ini", options);
        Main.SetProgramDir(Home.Path());
        Main.OpenSettings(true);
    }
};

// "sub/../" is folded away so ProgramDir equals the plain folder path. IniExists is taken when the
// directory is set, so the file written afterwards shows only after a second SetProgramDir. A file
// named in any letter case is found, and OptionsFile keeps the name as it is on disk.
TEST_F(SettingsTest, TheRecordStartsWithTheProgramDirectory) {
    Main.SetProgramDir(Home.Path() + "sub/../");
    EXPECT_EQ(Main.CurrentSettings().ProgramDir, Home.Path());
    EXPECT_FALSE(Main.CurrentSettings().IniExists);
    Home.Write("options.INI", "");
    Main.SetProgramDir(Home.Path());
    EXPECT_TRUE(Main.CurrentSettings().IniExists);
    EXPECT_EQ(Main.OptionsFile(), Home.Path("options.INI"));
}

// With no external file and a Local folder, Local/ becomes the working directory, and both reads
// return the caller's default.
TEST_F(SettingsTest, WithoutOptionsIniLocalIsUsedWhenItExists) {
    Home.MakeFolder("Local");
    Open({}, false);
    EXPECT_TRUE(Main.HasNoExternalFile());
    EXPECT_EQ(Main.CurrentSettings().WorkingDir, Home.Path("Local/"));
    EXPECT_TRUE(Main.CurrentSettings().WorkingDirExists);
    EXPECT_EQ(Main.ReadSettingInt("Startup", "SplashScreen", 2), 2);
    EXPECT_EQ(Main.ReadSettingString("Settings", "Working_TXT", "none"), "none");
}

// With neither Options.ini nor Local, the program directory is used but WorkingDirExists stays
// false, and no table file is chosen.
TEST_F(SettingsTest, WithoutOptionsIniOrLocalTheProgramDirectoryIsUsed) {
    Open({}, false);
    EXPECT_EQ(Main.CurrentSettings().WorkingDir, Home.Path());
    EXPECT_FALSE(Main.CurrentSettings().WorkingDirExists);
    EXPECT_EQ(Main.CurrentSettings().TxtFile, "");
    EXPECT_FALSE(Main.CurrentSettings().TxtExists);
}

// An empty Working_DIR in the file takes precedence over the compiled-in choice of Local/. It
// resolves to the program directory, and WorkingDirExists is true here, unlike in the fallback
// case.
TEST_F(SettingsTest, AnEmptyExternalValueWinsOverTheCompiledInOne) {
    Home.MakeFolder("Local");
    Open("[Settings]\r\nWorking_DIR=\r\n");
    EXPECT_FALSE(Main.HasNoExternalFile());
    EXPECT_EQ(Main.CurrentSettings().WorkingDir, Home.Path());
    EXPECT_TRUE(Main.CurrentSettings().WorkingDirExists);
}

// OriginC comes from the file. OriginE and WeapTab_Hight are absent from it and come from the
// compiled-in copy (25 rather than the caller's 20). Bar/NoSuchKey is in neither, so the caller's
// 80 is returned.
TEST_F(SettingsTest, MissingKeysComeFromTheCompiledInCopyThenTheDefault) {
    Open("[Inventory]\r\nOriginC=0,0,0,0\r\n");
    EXPECT_EQ(Main.ReadSettingString("Inventory", "OriginC", ""), "0,0,0,0");
    EXPECT_EQ(Main.ReadSettingString("Inventory", "OriginE", ""), "2,2,2,2");
    EXPECT_EQ(Main.ReadSettingInt("Inventory", "WeapTab_Hight", 20), 25);
    EXPECT_EQ(Main.ReadSettingInt("Bar", "NoSuchKey", 80), 80);
    EXPECT_TRUE(Main.ReadSettingBool("Startup", "Border", true));
    EXPECT_FALSE(Main.ReadSettingBool("Startup", "ToolMain", false));
}

// Section and key names match in any letter case, both in the external file and in the compiled-in
// copy.
TEST_F(SettingsTest, LookupIgnoresLetterCase) {
    Open("[BUYSELL]\r\ntabselected=3\r\n");
    EXPECT_EQ(Main.ReadSettingInt("buysell", "TabSelected", 0), 3);
    EXPECT_EQ(Main.ReadSettingString("TRADE", "btn_up_hit", ""), "275,170,32,32,355,230,32,32");
    EXPECT_EQ(Main.ReadSettingString("hiraling", "ORIGIN", ""), "2,2,2,2");
}

// "0x1" and "0X0" are read as hexadecimal, so they give true and false. "-3" keeps its sign, and
// "abc" is not a number.
TEST_F(SettingsTest, IntegersFollowTheValueRules) {
    Open("[Startup]\r\nResolution=0x1\r\nGame=0X0\r\nZoom=7\r\nSelectedPart=-3\r\nSplashScreen="
         "abc\r\n");
    EXPECT_TRUE(Main.ReadSettingBool("Startup", "Resolution", false));
    EXPECT_FALSE(Main.ReadSettingBool("Startup", "Game", true));
    EXPECT_EQ(Main.ReadSettingInt("Startup", "Zoom", 1), 7);
    EXPECT_EQ(Main.ReadSettingInt("Startup", "SelectedPart", 1), -3);
    // The external value is chosen, so a bad one gives the default, not the compiled-in value.
    EXPECT_EQ(Main.ReadSettingInt("Startup", "SplashScreen", 2), 2);
}

// OrbGap is present in the file but unreadable, so the caller's 80 wins. BltPages is absent from
// the file, so the compiled-in 3 is used.
TEST_F(SettingsTest, ABadExternalLayoutValueDoesNotFallBackToTheCompiledInOne) {
    Open("[Bar]\r\nOrbGap=wide\r\n");
    EXPECT_EQ(Main.ReadSettingInt("Bar", "OrbGap", 80), 80);
    EXPECT_EQ(Main.ReadSettingInt("Bar", "BltPages", 0), 3);
}

// Backslashes become slashes and each path component is matched to the disk in any case: mod\data
// resolves to Mod/Data/. An empty Working_TXT finds inventory.txt in the working directory under
// its on-disk spelling.
TEST_F(SettingsTest, WindowsPathsAndLetterCaseResolve) {
    Home.Write("Mod/Data/inventory.txt", "x");
    Open("[Settings]\r\nWorking_DIR=mod\\data\r\nWorking_TXT=\r\n");
    EXPECT_EQ(Main.CurrentSettings().WorkingDir, Home.Path("Mod/Data/"));
    EXPECT_TRUE(Main.CurrentSettings().WorkingDirExists);
    EXPECT_EQ(Main.CurrentSettings().TxtFile, Home.Path("Mod/Data/inventory.txt"));
    EXPECT_TRUE(Main.CurrentSettings().TxtExists);
}

// An absolute Working_DIR is used as given with a slash appended, and the table file inside it is
// found in its own letter case.
TEST_F(SettingsTest, AbsoluteWorkingDirectories) {
    TempFolder elsewhere;
    elsewhere.Write("Panel/Inventory.Txt", "x");
    Open("[Settings]\r\nWorking_DIR=" + elsewhere.Path("Panel") + "\r\n");
    EXPECT_EQ(Main.CurrentSettings().WorkingDir, elsewhere.Path("Panel/"));
    EXPECT_EQ(Main.CurrentSettings().TxtFile, elsewhere.Path("Panel/Inventory.Txt"));
}

// A Working_DIR naming a folder that does not exist falls back to the program directory and marks
// it as not existing.
TEST_F(SettingsTest, AMissingWorkingDirectoryFallsBackToTheProgramDirectory) {
    Open("[Settings]\r\nWorking_DIR=Nowhere\\\r\n");
    EXPECT_EQ(Main.CurrentSettings().WorkingDir, Home.Path());
    EXPECT_FALSE(Main.CurrentSettings().WorkingDirExists);
}

// Working_DIR is empty, so the working directory is the program directory, which holds
// Inventory.Txt. Working_TXT names a missing file, so TxtFile is left empty rather than falling
// back to Inventory.Txt.
TEST_F(SettingsTest, AWorkingTxtNamingAMissingFileMeansTheCompiledInTable) {
    Home.Write("Inventory.Txt", "x");
    Open("[Settings]\r\nWorking_DIR=\r\nWorking_TXT=Local\\Gone.txt\r\n");
    EXPECT_EQ(Main.CurrentSettings().TxtFile, "");
    EXPECT_FALSE(Main.CurrentSettings().TxtExists);
    // The arguments are palette, table file and working directory. The outcome converts to bool.
    ASSERT_TRUE(Main.WritePathSettings(Main.CurrentSettings().PaletteFile,
                                       Main.CurrentSettings().TxtFile,
                                       Main.CurrentSettings().WorkingDir));
    // Keys already in [Settings] are rewritten in place and the missing Working_PLT is appended
    // after them; empty paths are written as empty values.
    EXPECT_EQ(Home.Read("Options.ini"), "[Settings]\r\nWorking_DIR=\r\nWorking_TXT=\r\n"
                                        "Working_PLT=\r\n");
}

// OpenSettings(false) skips reading paths from the file and resolves the record's own paths
// instead: "cfg" becomes Cfg/ and "Cfg\\myinv.TXT" becomes Cfg/MyInv.txt. CloseSettings comes
// first so the file's values are dropped.
TEST_F(SettingsTest, WithoutReadPathsTheRecordsOwnPathsAreResolved) {
    Home.Write("Cfg/MyInv.txt", "x");
    Open("[Settings]\r\nWorking_DIR=\r\n");
    SetPath(&Settings::WorkingDir, "cfg");
    SetPath(&Settings::TxtFile, "Cfg\\myinv.TXT");
    Main.CloseSettings();
    Main.OpenSettings(false);
    EXPECT_EQ(Main.CurrentSettings().WorkingDir, Home.Path("Cfg/"));
    EXPECT_EQ(Main.CurrentSettings().TxtFile, Home.Path("Cfg/MyInv.txt"));
}

// The existing comment line and section are kept, and a new [Settings] section is appended with
// keys in the order PLT, TXT, DIR. Paths under the program directory are written relative with
// forward slashes; the path elsewhere stays absolute.
TEST_F(SettingsTest, PathsAreWrittenInOrderRelativeToTheProgramDirectory) {
    Home.MakeFolder("Local");
    Open("; mine\r\n[Startup]\r\nZoom=2\r\n");
    TempFolder elsewhere;
    ASSERT_TRUE(Main.WritePathSettings(Home.Path("Local/Act1.dat"), elsewhere.Path("inv.txt"),
                                       Main.CurrentSettings().WorkingDir));
    EXPECT_EQ(Home.Read("Options.ini"), "; mine\r\n[Startup]\r\nZoom=2\r\n[Settings]\r\n"
                                        "Working_PLT=Local/Act1.dat\r\nWorking_TXT=" +
                                            elsewhere.Path("inv.txt") +
                                            "\r\nWorking_DIR=Local/\r\n");
}

// WriteExternalSettings creates Options.ini, but the record made at SetProgramDir still says there
// is none. Reopening therefore ignores the file (Zoom reads as 1) until SetProgramDir is called
// again.
TEST_F(SettingsTest, AnOptionsIniCreatedLaterCountsFromTheNextRecord) {
    Open({}, false);
    ASSERT_TRUE(Main.WriteExternalSettings({{"Startup", "Zoom", "2"}}));
    Main.CloseSettings();
    Main.OpenSettings(true);
    EXPECT_TRUE(Main.HasNoExternalFile());
    EXPECT_EQ(Main.ReadSettingInt("Startup", "Zoom", 1), 1);
    Main.SetProgramDir(Home.Path());
    Main.OpenSettings(true);
    EXPECT_EQ(Main.ReadSettingInt("Startup", "Zoom", 1), 2);
}

// After CloseSettings neither the file's values nor the compiled-in Working_DIR are returned; only
// the caller's defaults are.
TEST_F(SettingsTest, CloseSettingsLeavesOnlyTheDefaults) {
    Open("[Startup]\r\nZoom=2\r\n");
    Main.CloseSettings();
    EXPECT_TRUE(Main.HasNoExternalFile());
    EXPECT_EQ(Main.ReadSettingInt("Startup", "Zoom", 1), 1);
    EXPECT_EQ(Main.ReadSettingString("Settings", "Working_DIR", "d"), "d");
}

// A Background naming a missing file leaves BackgroundFile empty. Once a file of that name exists
// in another letter case, reopening finds it and returns its on-disk spelling.
TEST_F(SettingsTest, TheBackgroundIsKeptOnlyWhenItExists) {
    Open("[Settings]\r\nBackground=Local\\Background.bmp\r\n");
    EXPECT_EQ(Main.BackgroundFile(), "");
    Home.Write("local/background.BMP", "BM");
    Main.OpenSettings(true);
    EXPECT_EQ(Main.BackgroundFile(), Home.Path("local/background.BMP"));
}

// FindProgramFile accepts backslashes, any letter case, a trailing space and absolute paths. An
// empty name or a folder gives nullopt.
TEST_F(SettingsTest, ProgramFilesResolveAgainstTheProgramDirectory) {
    Home.Write("Local/Act1.dat", "x");
    Main.SetProgramDir(Home.Path());
    EXPECT_EQ(Main.FindProgramFile("local\\act1.DAT"), Home.Path("Local/Act1.dat"));
    EXPECT_EQ(Main.FindProgramFile("Local\\Act1.dat "), Home.Path("Local/Act1.dat"));
    EXPECT_EQ(Main.FindProgramFile(Home.Path("Local/Act1.dat")), Home.Path("Local/Act1.dat"));
    EXPECT_EQ(Main.FindProgramFile(""), std::nullopt);
    EXPECT_EQ(Main.FindProgramFile("Local"), std::nullopt);
}

// Removing owner write permission makes the write fail. The error names the file and says "write
// protected", and the contents stay as written.
TEST_F(SettingsTest, AWriteProtectedOptionsIniIsNotReplacedAndTheReasonNamesIt) {
    Open("[Settings]\r\nWorking_TXT=mine.txt\r\n");
    std::filesystem::permissions(Main.OptionsFile(), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read);
    WriteOutcome outcome = Main.WritePathSettings("", "", Home.Path());
    EXPECT_FALSE(outcome);
    EXPECT_NE(outcome.Error.find(Main.OptionsFile()), std::string::npos) << outcome.Error;
    EXPECT_NE(outcome.Error.find("write protected"), std::string::npos) << outcome.Error;
    EXPECT_EQ(Home.Read("Options.ini"), "[Settings]\r\nWorking_TXT=mine.txt\r\n");
}

// The first Open sets no problem and reads Zoom. The second file is over the read limit, so
// nothing of it is read, writes are refused with the same text as SettingsProblem, and the file
// stays unchanged.
TEST_F(SettingsTest, AnOptionsIniTooLargeIsReportedAndLeftAlone) {
    Open("[Startup]\r\nZoom=2\r\n");
    EXPECT_EQ(Main.SettingsProblem(), "");
    EXPECT_EQ(Main.ReadSettingInt("Startup", "Zoom", 1), 2);

    // The prefix plus MaxIniFileSize newlines makes the file larger than the limit whatever the
    // prefix length is.
    const std::string huge = "[Startup]\r\nZoom=2\r\n" + std::string(MaxIniFileSize, '\n');
    Open(huge);
    EXPECT_NE(Main.SettingsProblem().find("Cannot read " + Main.OptionsFile()), std::string::npos);
    EXPECT_NE(Main.SettingsProblem().find("larger than 1 MiB"), std::string::npos)
        << Main.SettingsProblem();
    EXPECT_EQ(Main.ReadSettingInt("Startup", "Zoom", 1), 1);
    WriteOutcome outcome = Main.WritePathSettings("", "", "");
    EXPECT_EQ(outcome.Error, Main.SettingsProblem());
    EXPECT_EQ(Home.Read("Options.ini"), huge);
}

// A folder, a named pipe or a device where Options.ini belongs is told when the settings are
// opened, naming the file and what stands there; it is never read (a pipe would wait for a
// writer) and never replaced.
TEST_F(SettingsTest, SomethingElseInTheSettingsFilesPlaceIsReportedAtOnce) {
    using Maker = void (*)(const std::string&);
    // Kind is the wording expected in the message, Make puts the object at the path, and Type is
    // what status must still report afterwards.
    const struct {
        const char* Kind;
        Maker Make;
        std::filesystem::file_type Type;
    } cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         std::filesystem::file_type::directory},
        {"a named pipe (FIFO)", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
         std::filesystem::file_type::fifo},
        {"a device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); },
         std::filesystem::file_type::character},
    };
    // Each case takes its own folder while Main is reused, so SetProgramDir and OpenSettings are
    // repeated for every case.
    for (const auto& standing : cases) {
        TempFolder home;
        const std::string options = home.Path("Options.ini");
        standing.Make(options);
        Main.SetProgramDir(home.Path());
        Main.OpenSettings(true);
        EXPECT_EQ(Main.SettingsProblem(), "Cannot read " + options + ": it is " +
                                              std::string(standing.Kind) + ", not a regular file");
        EXPECT_EQ(Main.ReadSettingInt("Startup", "SplashScreen", 7), 7) << standing.Kind;
        EXPECT_EQ(Main.WritePathSettings("", "", "").Error, Main.SettingsProblem());
        // status follows the symlink for the device case, so an unchanged type shows the object
        // was not replaced by a regular file.
        EXPECT_EQ(std::filesystem::status(options).type(), standing.Type) << standing.Kind;
    }
}

// The keys a quit writes would push a file near the read limit over it: the file would be
// refused at every later start and quit. Nothing is written, and the reason says so.
TEST_F(SettingsTest, AWriteThatWouldCrossTheReadLimitLeavesTheFileAsItWas) {
    // The padding brings the file to MaxIniFileSize minus 198 bytes (200 less the appended CR LF).
    // The quit keys would exceed those 198 bytes, while path keys with empty values fit.
    std::string nearLimit = "[Startup]\r\nZoom=2\r\n;";
    nearLimit += std::string(MaxIniFileSize - 200 - nearLimit.size(), 'x') + "\r\n";
    Open(nearLimit);
    ASSERT_EQ(Main.SettingsProblem(), "");
    // The quit write is refused as a whole and leaves the file byte for byte as it was.
    const WriteOutcome outcome = Main.WriteQuitSettings(Home.Path("Inventory.txt"));
    EXPECT_FALSE(outcome);
    EXPECT_NE(outcome.Error.find(Main.OptionsFile()), std::string::npos) << outcome.Error;
    EXPECT_NE(outcome.Error.find("larger than 1 MiB"), std::string::npos) << outcome.Error;
    EXPECT_EQ(Home.Read("Options.ini"), nearLimit);
    // Reopening shows the untouched file is still under the limit and readable.
    Open(nearLimit);
    EXPECT_EQ(Main.SettingsProblem(), "");
    EXPECT_EQ(Main.ReadSettingInt("Startup", "Zoom", 1), 2);
    // Keys that fit are still written.
    EXPECT_TRUE(Main.WritePathSettings("", "", ""));
    // After the smaller write, the file is still within the read limit.
    EXPECT_LE(Home.Read("Options.ini").size(), MaxIniFileSize);
}

} // namespace
