// Diablo II: Resurrected tables: rows read by name, absent panels absent everywhere, the
// Warlock a class like the others, saves that keep the file.

#include <gtest/gtest.h>

#include "engine/document/row_names.h"
#include "engine/document/row_set.h"
#include "engine/document/table_writer.h"
#include "engine/editing/layout_check.h"
#include "engine/editing/selection.h"
#include "engine/tools/copy_dialog_model.h"
#include "engine/tools/tools_copy.h"
#include "engine/tools/tools_fix_grid.h"

#include "table_text.h"

namespace {

// Row indices used below; the second set repeats panels at the other resolution sixteen rows on,
// as with Amazon 0 and Amazon2 16 or GuildVault 10 and GuildVault2 26.
constexpr int Amazon = 0, BankPage = 8, GuildVault = 10, TrophyCase = 11, BigBank = 12;
constexpr int Druid = 14, Amazon2 = 16, GuildVault2 = 26, TrophyCase2 = 27, Hireling2 = 29;

// Lines are joined with CRLF, the same endings the save test expects ComposedText to reproduce.
std::string Text(const std::vector<std::string>& lines) {
    return JoinLines(lines, "\r\n");
}

// Gives the named line's cell (0 is the name) another text.
void SetCell(std::vector<std::string>& lines, std::string_view name, int cell,
             const std::string& text) {
    // Matches the first cell exactly, letter case included, and rewrites every line carrying that
    // name.
    for (auto& line : lines) {
        auto cells = SplitTabs(line);
        if (cells[0] != name) continue;
        cells[size_t(cell)] = text;
        line = JoinTabs(cells);
    }
}

std::vector<int> Without(std::vector<int> rows, std::initializer_list<int> absent) {
    std::erase_if(rows, [&](int row) {
        return std::find(absent.begin(), absent.end(), row) != absent.end();
    });
    return rows;
}

std::vector<int> AllGameRows() {
    return {GameRowOrder.begin(), GameRowOrder.end()};
}

// Covers three file shapes. Without the Warlock, the guild vault, trophy case and both Warlock
// rows are absent. With it, only the vault and trophy rows are absent. With the vault at 800x600,
// only the 640x480 vault and trophy rows are absent.
TEST(ResurrectedTable, RowsGoToTheirPanelsAndTheOthersAreAbsent) {
    struct Case {
        bool Warlock, VaultAt800;
        std::vector<int> Rows;
    };
    const Case cases[] = {
        {false, false,
         Without(AllGameRows(),
                 {GuildVault, TrophyCase, GuildVault2, TrophyCase2, WarlockRow, Warlock2Row})},
        {true, false, Without(AllGameRows(), {GuildVault, TrophyCase, GuildVault2, TrophyCase2})},
        {true, true, Without(AllGameRows(), {GuildVault, TrophyCase})},
    };
    for (const Case& c : cases) {
        // Each case has a different row count, so the count tells the cases apart in a failure.
        SCOPED_TRACE(c.Rows.size());
        auto lines = ResurrectedLines(c.Warlock, c.VaultAt800);
        // Cell 5 holds the main part's Width, which the loop below reads back as 16.
        SetCell(lines, "Bank Page 1", 5, "16"); // a stash 16 columns wide
        InventoryTable table = ReadText(Text(lines));
        EXPECT_EQ(ProfileOf(table), TableProfile::Resurrected);
        EXPECT_FALSE(table.Classic);
        EXPECT_EQ(RowsInFileOrder(table), c.Rows);
        for (int row = 0; row < TableRowCount; ++row)
            EXPECT_EQ(HasRow(table, row),
                      std::find(c.Rows.begin(), c.Rows.end(), row) != c.Rows.end())
                << row;
        EXPECT_EQ(table.Rows[BankPage].Part(PartKind::main).Width, 16);
        EXPECT_EQ(table.Rows[BigBank].Part(PartKind::main).Height, 8);
        // An absent row keeps zero sizes rather than taking values from another row.
        EXPECT_EQ(table.Rows[GuildVault].Part(PartKind::main).Width, 0);
        if (c.Warlock) {
            EXPECT_EQ(table.Rows[WarlockRow].Parts, table.Rows[Amazon].Parts);
            EXPECT_EQ(table.Rows[Warlock2Row].Parts, table.Rows[Amazon2].Parts);
        }
        if (c.VaultAt800) EXPECT_EQ(table.Rows[GuildVault2].Part(PartKind::grid).Left, 96);
    }
}

// Only name cells change here. Lookups ignore case and surrounding spaces, while FileRowName keeps
// the file's spelling. The index or standard name of a row the file lacks, such as 10 or the guild
// vault, resolves to nothing, while 14 finds Druid.
TEST(ResurrectedTable, NamesAreComparedIgnoringCaseAndSpaces) {
    auto lines = ResurrectedLines(true);
    SetCell(lines, "Warlock2", 0, " WARLOCK2 ");
    SetCell(lines, "Hireling", 0, "hireling");
    InventoryTable table = ReadText(Text(lines));
    EXPECT_TRUE(HasRow(table, Warlock2Row));
    EXPECT_EQ(FileRowName(table, Warlock2Row), " WARLOCK2 ");
    EXPECT_EQ(ResolveRow(table, "warlock2"), Warlock2Row);
    EXPECT_EQ(ResolveRow(table, "Guild Vault Page 1"), std::nullopt);
    EXPECT_EQ(ResolveRow(table, "10"), std::nullopt);
    EXPECT_EQ(ResolveRow(table, "14"), Druid);
}

// One read must report both problems in its message: a name no table knows and a second line
// naming a row already taken.
TEST(ResurrectedTable, RowsNoNamePlacesAreRefusedByName) {
    auto lines = ResurrectedLines(false);
    SetCell(lines, "Hireling", 0, "Mercenary");
    SetCell(lines, "Druid2", 0, "Amazon2");
    InventoryTable table;
    try {
        ReadText(table, Text(lines));
        // Reaching this line means the read accepted the file.
        ADD_FAILURE() << "read";
    } catch (const TableShapeError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("'Mercenary' (line 14) is no row name the tables know"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("'Amazon2' (line 29) names the row line 17 already has"),
                  std::string::npos)
            << message;
    }
}

TEST(ResurrectedTable, SavesKeepTheFileAndWriteOnlyItsRows) {
    const std::string original = Text(ResurrectedLines(true));
    InventoryTable table = ReadText(original);
    EXPECT_EQ(ComposedText(table), original);

    // Editing one part changes only that row's cell in the saved text, and the rest of the file
    // comes out as it was read.
    table.Rows[Warlock2Row].Part(PartKind::main).Width = 12;
    auto expected = ResurrectedLines(true);
    SetCell(expected, "Warlock2", 5, "12");
    EXPECT_EQ(ComposedText(table), Text(expected));

    // The game's layout of the same rows: standard names, no row the file lacked.
    InventoryTable normalized = table;
    // Clearing Source makes ComposedText write the game's standard layout: no line for an absent
    // row, the same line count, and the same rows when read back.
    normalized.Source = {};
    const std::string game = ComposedText(normalized);
    EXPECT_EQ(game.find("Guild Vault"), std::string::npos);
    EXPECT_EQ(SplitCrLf(game).size(), expected.size());
    InventoryTable again = ReadText(game);
    EXPECT_EQ(again.Rows, table.Rows);
}

TEST(ResurrectedTable, ChecksVisitTheRowsItHasAndTheWarlockClass) {
    auto lines = ResurrectedLines(true);
    // Warlock2's main width becomes 12, so the class size of 10x4 flags Warlock2 while Warlock
    // stays free of that warning.
    SetCell(lines, "Warlock2", 5, "12");
    InventoryTable table = ReadText(Text(lines));
    CheckLayout(table);
    const WarningTree tree = FillWarningTree(table);
    std::vector<std::string> rowNames;
    for (const auto& node : tree.Nodes)
        rowNames.push_back(node.Text);
    EXPECT_EQ(std::count(rowNames.begin(), rowNames.end(), "Guild Vault Page 1"), 0);
    EXPECT_EQ(GridCoverRows(table).size(), 28u); // every row it has but the two hirelings
    EXPECT_TRUE(HasWarning(table.Rows[Warlock2Row], WarningBit::InvalidGridSize));
    EXPECT_FALSE(HasWarning(table.Rows[WarlockRow], WarningBit::InvalidGridSize));
    EXPECT_EQ(table.GridSizes[ClassIndexOfRow(WarlockRow)], std::make_pair(10, 4));
    auto warlock2 = std::find(rowNames.begin(), rowNames.end(), "Warlock2");
    ASSERT_NE(warlock2, rowNames.end());
    // Tree nodes are in the same order as rowNames, so the found name's offset picks its node.
    const auto& children = tree.Nodes[size_t(warlock2 - rowNames.begin())].Children;
    EXPECT_EQ(children[0].Text, "Invalid grid size (12x4). Must be 10x4.");
}

TEST(ResurrectedTable, CopiesReachTheWarlockAndNoAbsentPanel) {
    const InventoryTable read = ReadText(Text(ResurrectedLines(true)));
    InventoryTable table = read;
    table.Rows[Druid].Part(PartKind::main).Width = 7;
    // Copying Druid to all resolutions with offsets 80 and 60 gives the Warlock rows Druid's
    // parts, with the 800x600 copy's grid moved 80 to the right; the absent guild vault stays
    // exactly as read.
    ASSERT_TRUE(CopyInventories(table, Druid, CopyTarget::AllResolutions, 80, 60));
    EXPECT_EQ(table.Rows[WarlockRow].Parts, table.Rows[Druid].Parts);
    EXPECT_EQ(table.Rows[Warlock2Row].Part(PartKind::main).Width, 7);
    EXPECT_EQ(table.Rows[Warlock2Row].Part(PartKind::grid).Left,
              table.Rows[Druid].Part(PartKind::grid).Left + 80);
    EXPECT_FALSE(HasRow(table, GuildVault));
    EXPECT_EQ(table.Rows[GuildVault], read.Rows[GuildVault]);

    // A panel the other resolution lacks has nothing to copy onto.
    InventoryTable mixed = ReadText(Text(ResurrectedLines(true, true)));
    const InventoryTable before = mixed;
    EXPECT_FALSE(CopyInventories(mixed, GuildVault2, CopyTarget::OtherResolution, 80, 60));
    EXPECT_EQ(mixed.Rows, before.Rows);
    EXPECT_FALSE(CopyAllowed(mixed, GuildVault2, CopyTarget::OtherResolution));
    EXPECT_TRUE(CopyAllowed(mixed, WarlockRow, CopyTarget::AllResolutions));
    const CopySources sources = BuildCopySources(mixed, 1, Hireling2);
    EXPECT_EQ(sources.Names.back(), "Warlock2");
    EXPECT_EQ(sources.Names.size(), 17u);
    EXPECT_EQ(sources.Names[size_t(sources.Selected)], "Hireling2");
}

TEST(ResurrectedTable, FixesSetTheWarlockWithTheOtherClasses) {
    InventoryTable table = ReadText(Text(ResurrectedLines(true)));
    EXPECT_EQ(ClassNames(table).back(), "Warlock");
    EXPECT_EQ(ClassNames(table).size(), 8u);
    // Class -1 sets the Warlock rows to 16x8 along with Amazon and Druid.
    SetClassGridSize(table, -1, 16, 8);
    for (int row : {WarlockRow, Warlock2Row, Amazon, Druid})
        EXPECT_EQ(table.Rows[row].Part(PartKind::main).Width, 16) << row;
    CheckLayout(table);
    // Sixteen cells of 29 from the Warlock's grid would run past the 800x600 screen.
    EXPECT_FALSE(CoverGrid(table, Warlock2Row));
    EXPECT_NE(CoverRefusalNote(table, Warlock2Row).find("outside the 800x600 screen"),
              std::string::npos);
    SetClassGridSize(table, -1, 10, 4);
    CheckLayout(table);
    // At 10 cells of 29 pixels, the covered grid runs from Left to Left + 289, with Right
    // inclusive.
    ASSERT_TRUE(CoverGrid(table, Warlock2Row));
    EXPECT_EQ(table.Rows[Warlock2Row].Part(PartKind::grid).Right,
              table.Rows[Warlock2Row].Part(PartKind::grid).Left + 10 * 29 - 1);
    EXPECT_FALSE(CoverGrid(table, GuildVault));
    EXPECT_EQ(ClassNames(ReadText(Text(ResurrectedLines(false)))).size(), 7u);
}

TEST(ResurrectedTable, ChoosersListThePanelsItHas) {
    const InventoryTable table = ReadText(Text(ResurrectedLines(true)));
    // Rows 8, 10 and 11 are missing: the bank page is left out of the expansion list, and this
    // file lacks the guild vault and trophy case; the Warlock comes last.
    const std::vector<int> expansion640 = {0, 1, 2, 3, 4, 5, 6, 7, 9, 12, 13, 14, 15, WarlockRow};
    EXPECT_EQ(PanelRows(table, LayoutMode::m640e), expansion640);
    EXPECT_EQ(PanelRows(table, LayoutMode::m800c).size(), 10u);
    const PanelList list = RebuildPanelList(table, {1, 1, 0, 0}, 13, false);
    EXPECT_EQ(list.Names[13], "Warlock2");
    EXPECT_EQ(StateToId(table, {1, 1, 13, 0}), Warlock2Row);
    // Switching to the classic game keeps the bank page standing in for the big bank.
    const PanelList classic = RebuildPanelList(table, {0, 0, 0, 0}, 9, true);
    EXPECT_EQ(classic.Names[size_t(classic.Index)], "Bank Page 1");
    // The target keeps the state's last value, 2, and moves game, resolution and panel to where
    // Warlock2 is listed: expansion, 800x600, panel 13.
    const auto target = WarningTarget(table, Warlock2Row, 0, {0, 0, 3, 2});
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, (ChooserState{1, 1, 13, 2}));
    // An absent row has no chooser target.
    EXPECT_FALSE(WarningTarget(table, GuildVault, 0, {0, 0, 3, 2}));
}

} // namespace
