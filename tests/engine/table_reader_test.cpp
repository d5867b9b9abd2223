#include "engine/document/table_reader.h"

#include <gtest/gtest.h>

#include "table_text.h"

namespace {

constexpr int Main = int(PartKind::main), Grid = int(PartKind::grid);

TablePart Values(int32_t left, int32_t right, int32_t top, int32_t bottom, int width, int height,
                 bool used = true) {
    return {used, left, right, top, bottom, uint8_t(width), uint8_t(height)};
}

// n row lines of the standard table (lines past 32 repeat the last one), CR LF ends.
std::string TableWithRows(int rows) {
    auto lines = ExpansionRowLines(std::min(rows, RowCount));
    while (int(lines.size()) <= rows)
        lines.push_back(lines.back());
    return JoinLines(lines, "\r\n");
}

TEST(TableReader, CompiledInClassicTable) {
    InventoryTable table = ReadText(ResourceText("InventoryC.Txt"));
    EXPECT_TRUE(table.Classic);
    EXPECT_FALSE(table.FormatError);
    for (int r = 0; r < RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(table.Rows[r].Used, r < ClassicRowCount);
        if (r >= ClassicRowCount)
            for (const auto& part : table.Rows[r].Parts)
                EXPECT_EQ(Values(0, 0, 0, 0, 0, 0, part.Used), part);
    }
    EXPECT_EQ(table.Rows[0].Parts[Main], Values(320, 640, 0, 441, 10, 4));
    EXPECT_EQ(table.Rows[8].Parts[Grid], Values(74, 244, 273, 386, 29, 29));
}

TEST(TableReader, CompiledInExpansionTable) {
    InventoryTable table = ReadText(ResourceText("InventoryE.Txt"));
    EXPECT_FALSE(table.Classic);
    EXPECT_FALSE(table.FormatError);
    for (const auto& row : table.Rows)
        EXPECT_TRUE(row.Used);
    EXPECT_EQ(table.Rows[31].Part(PartKind::gloves), Values(421, 475, 241, 294, 54, 53));
    EXPECT_EQ(table.Rows[12].Parts[Main], Values(0, 321, 220, 442, 6, 8));
    // The hireling's main and grid are unused, yet the grid still carries the cell size.
    EXPECT_EQ(table.Rows[13].Parts[Main], Values(-1, -1, -1, -1, 0, 0, false));
    EXPECT_EQ(table.Rows[13].Parts[Grid], Values(-1, -1, -1, -1, 29, 29, false));
    EXPECT_EQ(table.Rows[29].Parts[Main], Values(-1, -1, -1, -1, 0, 0, false));
    EXPECT_EQ(table.Rows[29].Part(PartKind::head), Values(215, 269, 68, 119, 54, 51));
    EXPECT_FALSE(table.Rows[29].Part(PartKind::neck).Used);
}

TEST(TableReader, GridPanelSlotsAreUnusedWhateverTheirValues) {
    auto lines = ExpansionRowLines(RowCount);
    auto cells = SplitTabs(lines[1 + 5]);
    for (size_t c = 13; c < cells.size(); ++c)
        cells[c] = "7";
    lines[1 + 5] = JoinTabs(cells);
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_EQ(table.Rows[5].Part(PartKind::rArm), Values(7, 7, 7, 7, 7, 7, false));
    EXPECT_FALSE(table.Rows[5].Part(PartKind::gloves).Used);
}

TEST(TableReader, ClassifiesByNumberOfCells) {
    struct Case {
        int Rows;
        bool Classic, FormatError;
    };
    // Past the twelve classic rows a table is kept whole as an expansion table.
    const Case cases[] = {{12, true, false},  {32, false, false}, {13, false, false},
                          {20, false, false}, {11, true, true},   {0, true, true}};
    for (const auto& c : cases) {
        for (bool before : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.Rows << " rows, classic before " << before);
            InventoryTable table;
            table.Classic = before;
            ReadText(table, TableWithRows(c.Rows));
            EXPECT_EQ(table.FormatError, c.FormatError);
            EXPECT_EQ(table.Classic, c.FormatError ? before : c.Classic);
        }
    }
}

TEST(TableReader, EmptyFileIsAFormatErrorWithAllValuesZero) {
    InventoryTable table = ReadText(ResourceText("InventoryE.Txt"));
    ReadText(table, "");
    EXPECT_TRUE(table.FormatError);
    for (const auto& row : table.Rows)
        for (const auto& part : row.Parts)
            EXPECT_EQ(Values(0, 0, 0, 0, 0, 0, part.Used), part);
}

TEST(TableReader, TooFewRowsKeepsWhatWasRead) {
    InventoryTable table = ReadText(TableWithRows(3));
    EXPECT_TRUE(table.FormatError);
    EXPECT_EQ(table.Rows[2].Parts[Main], Values(320, 640, 0, 441, 10, 4));
    EXPECT_EQ(table.Rows[3].Parts[Main], Values(0, 0, 0, 0, 0, 0));
}

TEST(TableReader, HeaderIsNeverRead) {
    auto lines = ExpansionRowLines(RowCount);
    lines[0] = "anything at all\t\t1";
    EXPECT_EQ(ReadText(JoinLines(lines, "\r\n")), ReadText(TableWithRows(RowCount)));
}

TEST(TableReader, RowNamesPlayNoPart) {
    auto lines = ExpansionRowLines(ClassicRowCount);
    auto cells = SplitTabs(lines[1]);
    cells[0] = "Not A Class";
    lines[1] = JoinTabs(cells);
    lines[2] = "\t" + lines[2].substr(lines[2].find('\t') + 1);
    EXPECT_EQ(ReadText(JoinLines(lines, "\r\n")), ReadText(TableWithRows(ClassicRowCount)));
}

TEST(TableReader, SurplusCellsAreIgnored) {
    auto lines = ExpansionRowLines(ClassicRowCount);
    lines[1] += "\t999\tjunk\t";
    lines[2] += "\t";
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_EQ(table, ReadText(TableWithRows(ClassicRowCount)));
    EXPECT_TRUE(table.Classic);
}

TEST(TableReader, AThirteenthRowLineMakesAnExpansionTableWhateverTheCount) {
    // 12 + 11 * 72 + 60 = 864 cells, the classic count, spread over 13 row lines: read as
    // classic, a save would drop the thirteenth row.
    auto lines = ExpansionRowLines(ClassicRowCount + 1);
    auto cut = [](const std::string& line, int values) {
        auto cells = SplitTabs(line);
        cells.resize(size_t(values) + 1);
        return JoinTabs(cells);
    };
    lines[1] = cut(lines[1], 12);
    lines[13] = cut(lines[13], 60);
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_FALSE(table.FormatError);
    EXPECT_FALSE(table.Classic);
    EXPECT_EQ(table.Rows[12].Part(PartKind::main), Values(0, 321, 220, 442, 6, 8));
}

TEST(TableReader, LineOf71ValuesIsAccepted) {
    auto lines = ExpansionRowLines(RowCount);
    lines[1] = lines[1].substr(0, lines[1].rfind('\t'));
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_FALSE(table.FormatError);
    EXPECT_FALSE(table.Classic);
    EXPECT_EQ(table.Rows[0].Part(PartKind::gloves), Values(341, 395, 181, 234, 54, 0));
    EXPECT_EQ(table.Rows[1].Part(PartKind::gloves), Values(341, 395, 181, 234, 54, 53));
}

TEST(TableReader, SizesAreClampedToAByteAndEdgesAreNot) {
    auto lines = ExpansionRowLines(ClassicRowCount);
    auto cells = SplitTabs(lines[1]);
    cells[1] = "-70000";
    cells[4] = "5000";
    cells[5] = "300";
    cells[6] = "-5";
    lines[1] = JoinTabs(cells);
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_EQ(table.Rows[0].Parts[Main], Values(-70000, 640, 0, 5000, 255, 0));
}

TEST(TableReader, IntegersTakeSpacesSignsAndHexadecimal) {
    auto lines = ExpansionRowLines(ClassicRowCount);
    auto cells = SplitTabs(lines[1]);
    cells[1] = "  +12";
    cells[2] = "$1F";
    cells[3] = "0x10";
    cells[4] = "-x2";
    lines[1] = JoinTabs(cells);
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_EQ(table.Rows[0].Parts[Main], Values(12, 31, 16, -2, 10, 4));
}

TEST(TableReader, InvalidCellsFail) {
    const std::string badCells[] = {"abc", "", "1.5", "12 ", "99999999999", "Expansion"};
    for (const auto& bad : badCells) {
        SCOPED_TRACE(bad);
        auto lines = ExpansionRowLines(ClassicRowCount);
        auto cells = SplitTabs(lines[3]);
        cells[20] = bad;
        lines[3] = JoinTabs(cells);
        InventoryTable table;
        EXPECT_THROW(ReadText(table, JoinLines(lines, "\r\n")), TableReadError);
    }
}

TEST(TableReader, MalformedLinesFail) {
    auto base = ExpansionRowLines(ClassicRowCount);
    auto cutAtEdge = base[4].substr(0, base[4].rfind('\t'));
    cutAtEdge = cutAtEdge.substr(0, cutAtEdge.rfind('\t')); // ends at glovesBottom
    const std::string badLines[] = {"", "Amazon", "Amazon\t", cutAtEdge};
    for (const auto& bad : badLines) {
        SCOPED_TRACE(bad);
        auto lines = base;
        lines[4] = bad;
        InventoryTable table;
        EXPECT_THROW(ReadText(table, JoinLines(lines, "\r\n")), TableReadError);
    }
}

TEST(TableReader, ThirtyThreeRowLinesFail) {
    InventoryTable table;
    EXPECT_NO_THROW(ReadText(table, TableWithRows(32)));
    EXPECT_THROW(ReadText(table, TableWithRows(33)), TableReadError);
}

TEST(TableReader, AcceptsLfAndCrLineEndsAndAnUnendedLastLine) {
    const std::string standard = ResourceText("InventoryE.Txt");
    const InventoryTable expected = ReadText(standard);
    auto lines = SplitCrLf(standard);
    EXPECT_EQ(ReadText(JoinLines(lines, "\n")), expected);
    EXPECT_EQ(ReadText(JoinLines(lines, "\r")), expected);
    EXPECT_EQ(ReadText(standard.substr(0, standard.size() - 2)), expected);
    // Surplus cells on an unended last line.
    EXPECT_EQ(ReadText(standard.substr(0, standard.size() - 2) + "\t\t"), expected);
    EXPECT_EQ(ReadText(standard + " \x1a"), expected);
}

TEST(TableReader, SeparatorLineIsSkippedWhateverFollowsItsName) {
    const std::string standard = ResourceText("InventoryE.Txt");
    const InventoryTable expected = ReadText(standard);
    auto lines = SplitCrLf(standard);
    for (std::string separator : {"Expansion", "Expansion\t", "Expansion\tjunk\t1\t2"}) {
        SCOPED_TRACE(separator);
        lines[1 + ClassicRowCount] = separator;
        EXPECT_EQ(ReadText(JoinLines(lines, "\r\n")), expected);
        EXPECT_EQ(ReadText(JoinLines(lines, "\n")), expected);
    }
}

TEST(TableReader, FailedReadNamesTheLine) {
    auto lines = ExpansionRowLines(ClassicRowCount);
    lines[5] = "Paladin\tx";
    try {
        ReadText(JoinLines(lines, "\r\n"));
        FAIL() << "no error";
    } catch (const TableReadError& error) {
        EXPECT_NE(std::string(error.what()).find("line 6"), std::string::npos) << error.what();
    }
}

} // namespace
