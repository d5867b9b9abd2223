/*
 * Checks the embedded option texts: the short and detailed export templates and the compiled-in
 * Options.ini. The templates must keep CRLF line ends and trailing spaces. The detailed template
 * must begin with the short one and list its sections in a fixed order. Its layout values must
 * match the compiled-in copy, except for values naming .dc6 files. Raw text is compared where
 * bytes and line ends matter, and IniFile is used where only keys and values do. The last test
 * writes both templates to disk through ExportOptionsTemplate and checks the bytes and the failure
 * message.
 */
#include "engine/document/parse.h"
#include "engine/settings/ini_file.h"
#include "engine/settings/options_export.h"
#include "engine/settings/resources.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <string>
#include <vector>

namespace {

// Copies the resource byte for byte, so line ends and trailing spaces survive for the raw-text
// checks.
std::string Resource(const char* name) {
    std::vector<uint8_t> bytes;
    LoadResourceStream(name, bytes);
    return std::string(bytes.begin(), bytes.end());
}

// Splits on CRLF only, so a lone LF stays inside its line. The text after the last CRLF is always
// pushed: "a\r\nb" gives {a, b}, while text ending in CRLF gives a final empty string.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The layout sections, in the order the detailed template must list them after Startup, Settings
// and Recent.
const char* const LayoutSections[] = {"Inventory", "Buysell", "Trade",    "Transmogrif", "Stash",
                                      "Vault",     "Trophy",  "Hiraling", "Bar",         "Border"};

// Every LF must follow a CR and every CR must precede an LF. The checks on the last line then show
// that neither text ends in CRLF, since a final CRLF would make the last split piece empty.
TEST(OptionsTemplates, LinesEndInCrLfAndTheLastHasNoLineEnd) {
    for (const char* name : {"OptionsExportS.ini", "OptionsExportL.ini"}) {
        std::string text = Resource(name);
        for (size_t i = 0; i < text.size(); ++i) {
            bool lineFeedAlone = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
            bool returnAlone = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
            ASSERT_FALSE(lineFeedAlone || returnAlone) << name << " at " << i;
        }
    }
    EXPECT_EQ(SplitCrLf(Resource("OptionsExportS.ini")).back(), "RecentTim9=");
    EXPECT_EQ(SplitCrLf(Resource("OptionsExportL.ini")).back(), "Origin=2,2,2,2,2,2,2,2,2,2");
}

// The detailed text must be the short text, a CRLF ending its last line, a second CRLF for an
// empty line, then the layout part's first comment. The 4 counts the two CRLF pairs, and 28 is
// that comment line with its trailing space and CRLF.
TEST(OptionsTemplates, TheDetailedTemplateContinuesTheShortOne) {
    std::string shortText = Resource("OptionsExportS.ini");
    std::string longText = Resource("OptionsExportL.ini");
    ASSERT_LT(shortText.size(), longText.size());
    EXPECT_EQ(longText.substr(0, shortText.size() + 4), shortText + "\r\n\r\n")
        << "the short text, its last line ended, then an empty line";
    EXPECT_EQ(longText.substr(shortText.size() + 4, 28), ";Panels draw orientation. \r\n");
}

// Only three bracket lines appear, with 40 keys in Recent and 22 in Startup. RecentPlt7 is present
// with an empty value, and backslashes in values are kept as written.
TEST(OptionsTemplates, TheShortTemplateHasItsThreeSections) {
    std::vector<std::string> lines = SplitCrLf(Resource("OptionsExportS.ini"));
    EXPECT_EQ(lines.front(), "[Startup]");
    std::vector<std::string> sections;
    for (const auto& line : lines)
        if (!line.empty() && line.front() == '[') sections.push_back(line);
    EXPECT_EQ(sections, (std::vector<std::string>{"[Startup]", "[Settings]", "[Recent]"}));
    IniFile ini = IniFile::Parse(Resource("OptionsExportS.ini"));
    EXPECT_EQ(ini.SectionKeys("Recent").size(), 40u);
    EXPECT_EQ(ini.Value("Recent", "RecentPlt7"), "");
    EXPECT_EQ(ini.Value("Settings", "Working_DIR"), "Local\\");
    EXPECT_EQ(ini.Value("Settings", "Background"), "Local\\Background.bmp");
    EXPECT_EQ(ini.Value("Startup", "SelectedPart"), "1");
    EXPECT_EQ(ini.SectionKeys("Startup").size(), 22u);
}

// A section is any line starting with a bracket; order matters, so a moved or extra section fails
// the comparison.
TEST(OptionsTemplates, TheDetailedTemplateListsTheLayoutSectionsInOrder) {
    std::vector<std::string> sections;
    for (const auto& line : SplitCrLf(Resource("OptionsExportL.ini")))
        if (!line.empty() && line.front() == '[') sections.push_back(line);
    std::vector<std::string> expected = {"[Startup]", "[Settings]", "[Recent]"};
    for (const char* section : LayoutSections)
        expected.push_back("[" + std::string(section) + "]");
    EXPECT_EQ(sections, expected);
}

// Each string ends in a space, and has matches only a whole line equal to it, so a trimmed line is
// not found.
TEST(OptionsTemplates, TrailingSpacesAreKept) {
    std::vector<std::string> lines = SplitCrLf(Resource("OptionsExportL.ini"));
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(";0-Main       1-Grid   2-Right_Arm  3-Torso "));
    EXPECT_TRUE(has(";Pallete used for drawing panels and other ingame grafic. *.PL2 suported. "));
    EXPECT_TRUE(has("Panel=Local\\NpcInv.dc6 "));
    EXPECT_TRUE(has("PanelC=Local\\ctrlpnl7.DC6 "));
    EXPECT_TRUE(has("Panel=Local\\800BorderFrame.dc6 "));
    EXPECT_TRUE(has(";Position of each frame. *** represent unused values. "));
}

// Lower-cases a copy first, so .dc6 and .DC6 both mark a file value wherever they appear.
bool IsFileValue(const std::string& value) {
    std::string lower = value;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(".dc6") != std::string::npos;
}

// Both ways round: every layout key of the compiled-in copy appears in the detailed template
// with the same value, and every template key that is not a file key is a compiled-in one.
// File keys differ on purpose: the template points them into Local.
TEST(OptionsTemplates, DetailedLayoutValuesAreTheCompiledInOnes) {
    IniFile internal = IniFile::Parse(Resource("Options.ini"));
    IniFile detailed = IniFile::Parse(Resource("OptionsExportL.ini"));
    for (const char* section : LayoutSections) {
        // An empty section would let the key loop below pass while checking nothing.
        EXPECT_FALSE(internal.SectionKeys(section).empty()) << section;
        for (const auto& key : internal.SectionKeys(section)) {
            // WeapTab_File is the one file key the compiled-in copy holds; both of its values are
            // checked after the loop.
            if (key == "WeapTab_File") continue;
            EXPECT_EQ(detailed.Value(section, key), internal.Value(section, key))
                << section << "." << key;
        }
        for (const auto& key : detailed.SectionKeys(section)) {
            // The key comes from this file's own SectionKeys, so its value is dereferenced without
            // a presence check.
            std::string value = *detailed.Value(section, key);
            // Non-file keys must exist in the compiled-in copy with the same value; file keys are
            // skipped whatever they hold.
            if (!IsFileValue(value))
                EXPECT_EQ(internal.Value(section, key), value) << section << "." << key;
        }
    }
    EXPECT_EQ(internal.Value("Inventory", "WeapTab_File"), "PANELexp\\unused\\invchar6Tab.dc6");
    EXPECT_EQ(detailed.Value("Inventory", "WeapTab_File"), "Local\\invchar6Tab.dc6");
}

TEST(OptionsTemplates, TheCompiledInCopyHoldsOnlySettingsAndLayout) {
    IniFile internal = IniFile::Parse(Resource("Options.ini"));
    // Settings holds Working_DIR and nothing else, and Startup and Recent are absent.
    EXPECT_EQ(internal.SectionKeys("Settings"), std::vector<std::string>{"Working_DIR"});
    EXPECT_EQ(internal.Value("Settings", "Working_DIR"), "Local\\");
    EXPECT_FALSE(internal.HasSection("Startup"));
    EXPECT_FALSE(internal.HasSection("Recent"));
    for (const char* section : LayoutSections)
        EXPECT_TRUE(internal.HasSection(section)) << section;
    // File keys other than the weapon tabs are absent, so the game files are looked up.
    EXPECT_FALSE(internal.HasKey("Inventory", "PanelE"));
    EXPECT_FALSE(internal.HasKey("Bar", "Skills"));
}

// One expected raw value: section, key and text as written, asterisks and leading zeros included.
struct LayoutValue {
    const char* Section;
    const char* Key;
    const char* Value;
};

// Values are compared as raw strings, so padding such as 001, 05 and *** must match character for
// character.
TEST(OptionsTemplates, CompiledInLayoutSamples) {
    const LayoutValue samples[] = {
        {"Inventory", "PositionE_3", "***,***,576,433,***,***,656,493"},
        {"Inventory", "WeapTab_Position_0", "**,**,-5,05,**,**,-5,05"},
        {"Inventory", "Imgs_Pos_9", "-1,-3,-1,-3,-1,-3,-1,-3"},
        {"Inventory", "Imgs_Pos_6", "0,0,0,0,0,0,0,0"},
        {"Inventory", "PressOffset", "0,0,4,-4"},
        {"Buysell", "TabHit_3", "240,001,80,32,320,061,80,32"},
        {"Buysell", "Btn_RepAll_Offset", "272,418,272,418,352,478,352,478"},
        {"Trade", "Btn_Up_Offset", "275,202,275,202,355,262,355,262"},
        {"Transmogrif", "Btn_Cancel_Hit", "275,384,32,32,355,444,32,32"},
        {"Stash", "Btn_Money_Offset", "075,237,075,041,155,297,155,101"},
        {"Stash", "Btn_Cancel_HitE", "272,385,32,32,352,445,32,32"},
        {"Vault", "Position_2", "000,433,000,433,080,493,080,493"},
        {"Trophy", "Btn_Cancel_Hit", "272,386,32,32,352,446,32,32"},
        {"Hiraling", "Imgs_Pos_3", "2,-1,2,-1,2,-1,2,-1"},
        {"Hiraling", "Btn_Close_Origin", "2,2"},
        {"Bar", "OriginE", "2,2,2,2,2,2,2"},
        {"Bar", "SkillsR", "4"},
        {"Bar", "PositionLH", "565,321,565,321,***,***,***,***"},
        {"Bar", "Btn_Belt_Hit", "341,441,125,32,421,561,125,32"},
        {"Border", "Position_7", "***,***,***,***,713,485,713,485"},
    };
    IniFile internal = IniFile::Parse(Resource("Options.ini"));
    for (const auto& s : samples)
        EXPECT_EQ(internal.Value(s.Section, s.Key), s.Value) << s.Section << "." << s.Key;
}

// short.ini already exists with other contents, so the byte comparison shows the export replaces
// it. false selects the short template and true the detailed one.
TEST(ExportOptionsTemplate, WritesTheResourceBytesAndReportsAFailure) {
    TempFolder folder;
    folder.Write("short.ini", "old contents that are longer than nothing");
    EXPECT_TRUE(ExportOptionsTemplate(false, folder.Path("short.ini")));
    EXPECT_TRUE(ExportOptionsTemplate(true, folder.Path("long.ini")));
    EXPECT_EQ(folder.Read("short.ini"), Resource("OptionsExportS.ini"));
    EXPECT_EQ(folder.Read("long.ini"), Resource("OptionsExportL.ini"));
    // A path under folders that do not exist: the outcome's Error names the path, and no folder is
    // created on the way.
    const std::string nowhere = folder.Path("no/such/folder/long.ini");
    WriteOutcome failed = ExportOptionsTemplate(true, nowhere);
    EXPECT_NE(failed.Error.find("Cannot create file " + nowhere + ": "), std::string::npos)
        << failed.Error;
    EXPECT_FALSE(std::filesystem::exists(folder.Path("no")));
}

} // namespace
