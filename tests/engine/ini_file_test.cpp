/*
 * Tests the settings file layer. IniFile parses bytes into sections and keys looked up without
 * regard to case, reads values with typed defaults, and writes keys back while keeping the rest of
 * the text as it was. WriteIniFile and LoadIniFile apply this to files on disk, and IniDiskFile
 * reads its path afresh unless held. The in-memory tests pin the line rules: three kinds of line
 * end, the value after the first equals sign, first duplicates winning, ignored comments and stray
 * lines, and new lines in the file's own style.
 */
#include "engine/settings/ini_disk_file.h"
#include "engine/settings/ini_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase) {
    IniFile ini =
        IniFile::Parse("[Settings]\r\nWorking_DIR=Local\\\r\n[Buysell]\r\nTabSelected=2\r\n");
    EXPECT_EQ(ini.Value("settings", "working_dir"), "Local\\");
    EXPECT_EQ(ini.Value("BUYSELL", "TABSELECTED"), "2");
    // A key present in another section does not match, so each lookup stays within its own
    // section.
    EXPECT_EQ(ini.Value("Settings", "TabSelected"), std::nullopt);
    EXPECT_EQ(ini.Value("Nowhere", "Working_DIR"), std::nullopt);
    EXPECT_TRUE(ini.HasSection("buysell"));
    EXPECT_FALSE(ini.HasSection("Startup"));
}

TEST(IniFile, ReadsEveryKindOfLineEnd) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        std::string e = end;
        IniFile ini = IniFile::Parse("[A]" + e + "One=1" + e + "Two=2" + e + "[B]" + e + "Three=3");
        EXPECT_EQ(ini.Value("A", "One"), "1");
        EXPECT_EQ(ini.Value("A", "Two"), "2");
        // The last line has no line end, so the parser must still keep the key that ends the
        // input.
        EXPECT_EQ(ini.Value("B", "Three"), "3") << "last line without a line end";
    }
}

TEST(IniFile, ValuesAreTheTextAfterTheFirstEquals) {
    // Keys are trimmed but values are not: "Padded" yields " x" with its leading space, and Panel
    // keeps its trailing space.
    IniFile ini =
        IniFile::Parse("[S]\nPanel=Local\\NpcInv.dc6 \nEmpty=\nTwice=a=b\n  Padded  = x\n");
    EXPECT_EQ(ini.Value("S", "Panel"), "Local\\NpcInv.dc6 ");
    EXPECT_EQ(ini.Value("S", "Empty"), "");
    // An empty value still counts as present, unlike a missing key.
    EXPECT_TRUE(ini.HasKey("S", "Empty"));
    EXPECT_EQ(ini.Value("S", "Twice"), "a=b");
    EXPECT_EQ(ini.Value("S", "Padded"), " x");
}

TEST(IniFile, CommentsBlankAndStrayLinesMeanNothing) {
    // "Before=1" comes before any section and "=nokey" has an empty name, so neither is stored. A
    // ';' after leading spaces still starts a comment.
    IniFile ini =
        IniFile::Parse("Before=1\n[S]\n;Key=commented\n  ;Other=too\n\nno equals here\n=nokey\n"
                       "Real=yes\n");
    EXPECT_EQ(ini.SectionKeys("S"), std::vector<std::string>{"Real"});
    EXPECT_EQ(ini.Value("S", "Key"), std::nullopt);
    EXPECT_EQ(ini.Value("", "Before"), std::nullopt);
}

TEST(IniFile, FirstSectionAndFirstKeyWin) {
    // K and k are the same key, so the second is ignored for lookup, yet SectionKeys lists both as
    // written. The later [s] repeats the section, and none of its keys are seen.
    IniFile ini = IniFile::Parse("[S]\nK=first\nk=second\n[s]\nK=third\nOnlyLater=1\n");
    EXPECT_EQ(ini.Value("S", "K"), "first");
    EXPECT_EQ(ini.Value("S", "OnlyLater"), std::nullopt);
    EXPECT_EQ(ini.SectionKeys("S"), (std::vector<std::string>{"K", "k"}));
}

TEST(IniFile, SectionNamesAreTrimmedAndAByteOrderMarkSurvivesWriting) {
    // The byte order mark does not hide the first section, and the bracketed name is trimmed, so
    // "startup" matches "[ Startup ]".
    IniFile ini = IniFile::Parse("\xEF\xBB\xBF[ Startup ]\r\nZoom=2\r\n");
    EXPECT_EQ(ini.ReadInteger("startup", "zoom", 1), 2);
    ini.Write("Startup", "Zoom", "1");
    // Rewriting a value changes only its own line; the mark and the bracket spacing stay as they
    // were read.
    EXPECT_EQ(ini.Bytes(), "\xEF\xBB\xBF[ Startup ]\r\nZoom=1\r\n");
}

TEST(IniFile, ReadersApplyTheValueRules) {
    // Resolution=0x1 reads as true and Game=0 as false. A value that is not a number gives
    // ReadInteger its default. A present but empty value gives ReadString the empty string, not
    // its default.
    IniFile ini = IniFile::Parse("[Startup]\nResolution=0x1\nGame=0\nZoom=7\nBad=seven\nEmpty=\n");
    EXPECT_TRUE(ini.ReadBool("Startup", "Resolution", false));
    EXPECT_FALSE(ini.ReadBool("Startup", "Game", true));
    EXPECT_EQ(ini.ReadInteger("Startup", "Zoom", 1), 7);
    EXPECT_EQ(ini.ReadInteger("Startup", "Bad", 1), 1);
    EXPECT_TRUE(ini.ReadBool("Startup", "Bad", true));
    EXPECT_FALSE(ini.ReadBool("Startup", "Empty", false));
    EXPECT_EQ(ini.ReadInteger("Startup", "Missing", 4), 4);
    EXPECT_EQ(ini.ReadString("Startup", "Missing", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("Startup", "Empty", "dflt"), "");
}

TEST(IniFile, WritingAKeyKeepsEveryOtherLine) {
    const std::string before =
        "; my notes\r\n[Settings]\r\n;path\r\nworking_dir = Old\r\nOther=1  \r\n"
        "\r\n[Recent]\r\nRecentTxt0=x\r\n";
    IniFile ini = IniFile::Parse(before);
    // The matched line is rewritten with the caller's key spelling and no spaces around '='. The
    // comments, Other's trailing spaces and the blank line stay.
    ini.Write("SETTINGS", "Working_DIR", "New\\");
    EXPECT_EQ(ini.Bytes(), "; my notes\r\n[Settings]\r\n;path\r\nWorking_DIR=New\\\r\nOther=1  \r\n"
                           "\r\n[Recent]\r\nRecentTxt0=x\r\n");
}

TEST(IniFile, ANewKeyFollowsTheSectionsLastKey) {
    // The new key goes right after One=1, before the blank line and the comment that lead into
    // [B], not at the end of A's text.
    IniFile ini = IniFile::Parse("[A]\nOne=1\n\n;about B\n[B]\nTwo=2\n");
    ini.Write("a", "New", "n");
    EXPECT_EQ(ini.Bytes(), "[A]\nOne=1\nNew=n\n\n;about B\n[B]\nTwo=2\n");
}

TEST(IniFile, ANewSectionIsAppendedInTheFilesLineEnds) {
    IniFile lf = IniFile::Parse("[A]\nOne=1\n");
    lf.Write("B", "Two", "2");
    EXPECT_EQ(lf.Bytes(), "[A]\nOne=1\n[B]\nTwo=2\n");

    // With no final line end, the new key is joined using the file's CR LF, and the text still
    // ends without a line end.
    IniFile unterminated = IniFile::Parse("[A]\r\nOne=1");
    unterminated.Write("A", "Two", "2");
    EXPECT_EQ(unterminated.Bytes(), "[A]\r\nOne=1\r\nTwo=2");

    // An empty IniFile has no line end to copy, so CR LF is used.
    IniFile empty;
    empty.Write("Settings", "Working_PLT", "");
    EXPECT_EQ(empty.Bytes(), "[Settings]\r\nWorking_PLT=\r\n");
}

TEST(IniFile, AWrittenValueCannotAddLines) {
    IniFile ini;
    // Line break characters in the value are dropped, so the value cannot start a [Startup]
    // section of its own.
    ini.Write("Settings", "Working_TXT", "a\r\n[Startup]\nZoom=2");
    EXPECT_EQ(ini.Value("Startup", "Zoom"), std::nullopt);
    EXPECT_EQ(ini.Value("Settings", "Working_TXT"), "a[Startup]Zoom=2");
}

TEST(IniFile, WrittenKeysReadBack) {
    IniFile ini = IniFile::Parse("[S]\nA=1\n");
    ini.Write("S", "A", "2");
    ini.Write("S", "B", "3");
    ini.Write("T", "C", "4");
    IniFile again = IniFile::Parse(ini.Bytes());
    EXPECT_EQ(again.Value("S", "A"), "2");
    EXPECT_EQ(again.Value("S", "B"), "3");
    EXPECT_EQ(again.Value("T", "C"), "4");
}

// A missing file is created with CR LF line ends. An existing file keeps its LF ends and its
// [Startup] section, and an empty value is written as "Working_TXT=".
TEST(WriteIniFile, CreatesTheFileAndKeepsOthersLines) {
    TempFolder folder;
    std::string path = folder.Path("Options.ini");
    ASSERT_TRUE(
        WriteIniFile(path, {{"Settings", "Working_PLT", "p"}, {"Settings", "Working_TXT", "t"}}));
    EXPECT_EQ(folder.Read("Options.ini"), "[Settings]\r\nWorking_PLT=p\r\nWorking_TXT=t\r\n");

    folder.Write("Options.ini", "[Startup]\nZoom=2\n[Settings]\nWorking_TXT=old\n");
    ASSERT_TRUE(WriteIniFile(path, {{"Settings", "Working_TXT", ""}}));
    EXPECT_EQ(folder.Read("Options.ini"), "[Startup]\nZoom=2\n[Settings]\nWorking_TXT=\n");
}

TEST(WriteIniFile, FailsWithoutTouchingAnything) {
    TempFolder folder;
    // Writing into a missing folder fails; the folder is not created.
    EXPECT_FALSE(WriteIniFile(folder.Path("missing/Options.ini"), {{"S", "K", "V"}}));
    folder.MakeFolder("Options.ini");
    EXPECT_FALSE(WriteIniFile(folder.Path("Options.ini"), {{"S", "K", "V"}}));
    // A folder standing at the file's path is neither replaced nor removed.
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("Options.ini")));
}

TEST(IniDiskFile, SeesChangesOnDiskAndAMissingFileReadsEmpty) {
    TempFolder folder;
    // The file does not exist yet, and it reads as an empty file rather than as an error.
    IniDiskFile file(folder.Path("Options.ini"));
    EXPECT_EQ(file.Value("S", "K"), std::nullopt);
    folder.Write("Options.ini", "[S]\nK=1\n");
    EXPECT_EQ(file.Value("S", "K"), "1");
    ASSERT_TRUE(WriteIniFile(file.Path(), {{"S", "K", "22"}}));
    EXPECT_EQ(file.Value("S", "K"), "22");
    std::filesystem::remove(file.Path());
    EXPECT_EQ(file.Value("S", "K"), std::nullopt);
}

// While held, a rewrite of the file is not seen. Releasing the hold picks the rewrite up, and
// taking a new hold reads the file as it is at that moment.
TEST(IniDiskFile, WhileHeldReadsOneStateOfTheFile) {
    TempFolder folder;
    folder.Write("Options.ini", "[S]\nK=1\n");
    IniDiskFile file(folder.Path("Options.ini"));
    file.Hold(true);
    EXPECT_EQ(file.Value("S", "K"), "1");
    ASSERT_TRUE(WriteIniFile(file.Path(), {{"S", "K", "22"}}));
    EXPECT_EQ(file.Value("S", "K"), "1");
    file.Hold(false);
    EXPECT_EQ(file.Value("S", "K"), "22");
    // A new hold starts from the file as it is now.
    ASSERT_TRUE(WriteIniFile(file.Path(), {{"S", "K", "333"}}));
    file.Hold(true);
    EXPECT_EQ(file.Value("S", "K"), "333");
}

TEST(LoadIniFile, RefusesWhatIsNotAReadableFile) {
    TempFolder folder;
    EXPECT_FALSE(LoadIniFile(folder.Path("none.ini")).has_value());
    folder.MakeFolder("dir.ini");
    EXPECT_FALSE(LoadIniFile(folder.Path("dir.ini")).has_value());
    // The padding makes the file 8 bytes larger than MaxIniFileSize. Loading refuses it although
    // its section is valid, and WriteIniFile refuses to rewrite it.
    folder.Write("huge.ini", "[S]\nK=v\n" + std::string(MaxIniFileSize, '\n'));
    EXPECT_FALSE(LoadIniFile(folder.Path("huge.ini")).has_value());
    EXPECT_FALSE(WriteIniFile(folder.Path("huge.ini"), {{"S", "K", "w"}}));
    // A last line with no line end still loads.
    folder.Write("ok.ini", "[S]\nK=v");
    auto ini = LoadIniFile(folder.Path("ok.ini"));
    ASSERT_TRUE(ini.has_value());
    EXPECT_EQ(ini->Value("s", "k"), "v");
}

} // namespace
