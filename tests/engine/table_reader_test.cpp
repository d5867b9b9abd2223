/*
 * Tests the inventory table reader. ReadText places rows by name or by position, as a classic
 * table of 12 rows or an expansion table of 32 or more. It reads cell numbers, clamps part sizes
 * to a byte and refuses bad input with messages naming line and column. It also ends lines as
 * LineCursor does and keeps a source layout, so ComposeTable writes an unchanged table back byte
 * for byte. Helpers build variants from the expansion row lines or the resource text by splitting
 * and rejoining lines and tabs. File warnings for missing rows and a cut-short last line are
 * checked last.
 */
#include "engine/document/escaped_text.h"
#include "engine/document/row_set.h"
#include "engine/document/table_reader.h"
#include "engine/document/table_source.h"
#include "engine/document/table_writer.h"

#include <gtest/gtest.h>

#include "table_text.h"

namespace {

// Fields are in TablePart order: used, the four edges, then width and height. Sizes are cast to
// uint8_t, so callers pass 0 to 255.
TablePart Values(int32_t left, int32_t right, int32_t top, int32_t bottom, int width, int height,
                 bool used = true) {
    return {used, left, right, top, bottom, uint8_t(width), uint8_t(height)};
}

// n row lines of the standard table (lines past 32 repeat the last one), CR LF ends.
std::string TableWithRows(int rows) {
    // Lines are added until there is a header plus rows lines. For 40 rows, ExpansionRowLines(32)
    // gives 33 lines and eight copies of the last row line are appended.
    auto lines = ExpansionRowLines(std::min(rows, RowCount));
    while (int(lines.size()) <= rows)
        lines.push_back(lines.back());
    return JoinLines(lines, "\r\n");
}

// In the classic resource only the first 12 rows are used, and every part of the remaining rows
// reads as zero.
TEST(TableReader, CompiledInClassicTable) {
    InventoryTable table = ReadText(ResourceText("InventoryC.Txt"));
    EXPECT_TRUE(table.Classic);
    for (int r = 0; r < RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(table.Rows[r].Used, r < ClassicRowCount);
        if (r >= ClassicRowCount)
            for (const auto& part : table.Rows[r].Parts)
                EXPECT_EQ(Values(0, 0, 0, 0, 0, 0, part.Used), part);
    }
    EXPECT_EQ(table.Rows[0].Part(PartKind::main), Values(320, 640, 0, 441, 10, 4));
    EXPECT_EQ(table.Rows[8].Part(PartKind::grid), Values(74, 244, 273, 386, 29, 29));
}

// Rows beyond RowCount, up to TableRowCount, stay unused in the expansion table.
TEST(TableReader, CompiledInExpansionTable) {
    InventoryTable table = ReadText(ResourceText("InventoryE.Txt"));
    EXPECT_FALSE(table.Classic);
    for (int r = 0; r < TableRowCount; ++r)
        EXPECT_EQ(table.Rows[r].Used, r < RowCount) << r;
    EXPECT_EQ(table.Rows[31].Part(PartKind::gloves), Values(421, 475, 241, 294, 54, 53));
    EXPECT_EQ(table.Rows[12].Part(PartKind::main), Values(0, 321, 220, 442, 6, 8));
    // The hireling's main and grid are unused, yet the grid still carries the cell size.
    EXPECT_EQ(table.Rows[13].Part(PartKind::main), Values(-1, -1, -1, -1, 0, 0, false));
    EXPECT_EQ(table.Rows[13].Part(PartKind::grid), Values(-1, -1, -1, -1, 29, 29, false));
    // Row 29 has no main panel, yet its head is used with its own values.
    EXPECT_EQ(table.Rows[29].Part(PartKind::main), Values(-1, -1, -1, -1, 0, 0, false));
    EXPECT_EQ(table.Rows[29].Part(PartKind::head), Values(215, 269, 68, 119, 54, 51));
    EXPECT_FALSE(table.Rows[29].Part(PartKind::neck).Used);
}

// Cells 13 onwards of row 5 hold the third part onwards (name, then 6 cells per part). They are
// set to 7 and read as values, but those parts stay unused.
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

// n row lines named "iv0", "iv1", ... as mods name them, so they are placed by position.
std::string TableWithNumberedRows(int rows) {
    // Each row name is replaced by "iv" and its index, keeping everything from the first tab, so
    // no name matches a known row.
    auto lines = SplitCrLf(TableWithRows(rows));
    for (size_t i = 1; i < lines.size(); ++i)
        lines[i] = "iv" + std::to_string(i - 1) + lines[i].substr(lines[i].find('\t'));
    return JoinLines(lines, "\r\n");
}

TEST(TableReader, PlacesRowsByPositionIn12Or32OrMoreLines) {
    struct Case {
        int Rows;
        bool Classic;
    };
    // 12 lines read as classic and 32, 33 or 40 as expansion. In every case row 11 gets the same
    // grid by position.
    for (const Case& c : {Case{12, true}, Case{32, false}, Case{33, false}, Case{40, false}}) {
        SCOPED_TRACE(c.Rows);
        InventoryTable table = ReadText(TableWithNumberedRows(c.Rows));
        EXPECT_EQ(table.Classic, c.Classic);
        EXPECT_EQ(table.Rows[11].Part(PartKind::grid), Values(16, 303, 199, 313, 29, 29));
    }
}

TEST(TableReader, RefusesRowLinesItCannotPlaceNamingTheFirst) {
    struct Case {
        int Rows;
        std::string Message;
    };
    const Case cases[] = {
        {0, "0 row lines: a table read by position has 12 (classic) or 32 or more (expansion)"},
        {11, "11 row lines"},
        {13, "13 row lines: a table read by position has 12 (classic) or 32 or more "
             "(expansion); the rows from line 14 ('iv12') on cannot be placed"},
        {31, "the rows from line 14 ('iv12') on cannot be placed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rows);
        InventoryTable table;
        try {
            ReadText(table, TableWithNumberedRows(c.Rows));
            ADD_FAILURE() << "no error";
        } catch (const TableShapeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
}

// An empty text and a header with no row lines are both refused as shape errors.
TEST(TableReader, EmptyFileIsRefused) {
    InventoryTable table;
    EXPECT_THROW(ReadText(table, ""), TableShapeError);
    EXPECT_THROW(ReadText(table, ExpansionRowLines(0)[0]), TableShapeError);
}

TEST(TableReader, HeaderIsNeverRead) {
    auto lines = ExpansionRowLines(RowCount);
    // The header is replaced by unrelated cells, and the values still match the standard table.
    lines[0] = "anything at all\t\t1";
    EXPECT_EQ(ValuesOf(ReadText(JoinLines(lines, "\r\n"))),
              ValuesOf(ReadText(TableWithRows(RowCount))));
}

// The first row is renamed and the second left nameless, and the values still match the standard
// table.
TEST(TableReader, RowNamesPlayNoPart) {
    auto lines = ExpansionRowLines(ClassicRowCount);
    auto cells = SplitTabs(lines[1]);
    cells[0] = "Not A Class";
    lines[1] = JoinTabs(cells);
    lines[2] = "\t" + lines[2].substr(lines[2].find('\t') + 1);
    EXPECT_EQ(ValuesOf(ReadText(JoinLines(lines, "\r\n"))),
              ValuesOf(ReadText(TableWithRows(ClassicRowCount))));
}

TEST(TableReader, SurplusCellsAreIgnored) {
    // Extra cells after the last value, including a non-number, are not read.
    auto lines = ExpansionRowLines(ClassicRowCount);
    lines[1] += "\t999\tjunk\t";
    lines[2] += "\t";
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_EQ(ValuesOf(table), ValuesOf(ReadText(TableWithRows(ClassicRowCount))));
    EXPECT_TRUE(table.Classic);
}

// A line has 72 values (12 parts of 6). Dropping the last tab-separated cell leaves 71, which is
// accepted with gloves height read as 0 for row 0 only.
TEST(TableReader, LineOf71ValuesIsAccepted) {
    auto lines = ExpansionRowLines(RowCount);
    lines[1] = lines[1].substr(0, lines[1].rfind('\t'));
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_FALSE(table.Classic);
    EXPECT_EQ(table.Rows[0].Part(PartKind::gloves), Values(341, 395, 181, 234, 54, 0));
    EXPECT_EQ(table.Rows[1].Part(PartKind::gloves), Values(341, 395, 181, 234, 54, 53));
}

// The edges keep any 32-bit value (-70000, 5000). Width 300 becomes 255 and height -5 becomes 0,
// and each clamp is recorded with row, part, a flag, the value read and the value stored; the flag
// is false for the width and true for the height.
TEST(TableReader, SizesAreClampedToAByteAndEdgesAreNot) {
    auto lines = ExpansionRowLines(ClassicRowCount);
    auto cells = SplitTabs(lines[1]);
    cells[1] = "-70000";
    cells[4] = "5000";
    cells[5] = "300";
    cells[6] = "-5";
    lines[1] = JoinTabs(cells);
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_EQ(table.Rows[0].Part(PartKind::main), Values(-70000, 640, 0, 5000, 255, 0));
    const std::vector<ClampedValue> clamps = {{0, PartIndex(PartKind::main), false, 300, 255},
                                              {0, PartIndex(PartKind::main), true, -5, 0}};
    EXPECT_EQ(table.Clamps, clamps);
}

// Leading spaces and '+' are accepted. "$1F" and "0x10" read as hexadecimal 31 and 16, "-x2" reads
// -2, " 007 " reads 7, an empty cell reads 0 and a trailing space is accepted.
TEST(TableReader, NumbersTakeSpacesSignsHexadecimalAndEmptyCells) {
    auto lines = ExpansionRowLines(ClassicRowCount);
    auto cells = SplitTabs(lines[1]);
    cells[1] = "  +12";
    cells[2] = "$1F";
    cells[3] = "0x10";
    cells[4] = "-x2";
    cells[5] = " 007 ";
    cells[6] = "";
    cells[7] = "12 ";
    lines[1] = JoinTabs(cells);
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_EQ(table.Rows[0].Part(PartKind::main), Values(12, 31, 16, -2, 7, 0));
    EXPECT_EQ(table.Rows[0].Part(PartKind::grid).Left, 12);
}

// Plain decimals take a short path; texts at its edges read as the general conversion does.
TEST(TableReader, CellsAtTheEdgesOfPlainDecimalsReadLikeAnyOther) {
    struct Case {
        std::string_view Text;
        int32_t Value;
        CellProblem Problem;
    };
    const Case cases[] = {
        {"999999999", 999999999, CellProblem::None},
        {"-999999999", -999999999, CellProblem::None},
        {"2147483647", 2147483647, CellProblem::None},
        {"-2147483648", INT32_MIN, CellProblem::None},
        {"2147483648", 0, CellProblem::OutOfRange},
        {"-0", 0, CellProblem::None},
        {"000000000012", 12, CellProblem::None},
        {"-", 0, CellProblem::NotANumber},
        {"--5", 0, CellProblem::NotANumber},
        {"5-", 0, CellProblem::NotANumber},
        {"1/2", 0, CellProblem::NotANumber},
        {"9:", 0, CellProblem::NotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const CellReading reading = ReadCellText(c.Text);
        EXPECT_EQ(reading.Problem, c.Problem);
        EXPECT_EQ(reading.Value, c.Value);
    }
}

TEST(TableReader, InvalidCellsFail) {
    // Each bad text is placed in the same cell of the fourth line, and each must throw
    // TableReadError.
    const std::string badCells[] = {"abc", "1.5", "1 2", "99999999999", "Expansion", "\"5\""};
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
    // Two cells are cut from the end, leaving 70 values, which is one fewer than the 71 accepted
    // above.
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

// A name given twice places no row by name, so 33 lines read by position.
TEST(TableReader, ARepeatedNameReadsByPosition) {
    // Two row lines share a name, so the 33 lines are placed by position. The layout keeps all 34
    // lines, and the last is marked Extra.
    InventoryTable table = ReadText(TableWithRows(33));
    EXPECT_EQ(ProfileOf(table), TableProfile::Expansion);
    ASSERT_EQ(table.Source.Layout->Lines.size(), 34u);
    EXPECT_EQ(table.Source.Layout->Lines[33].Kind, SourceLineKind::Extra);
}

TEST(TableReader, RowLinesAfterTheLastKnownRowAreKeptUnread) {
    auto lines = ExpansionRowLines(RowCount);
    // A line after the known rows is kept in the layout as Extra even though its cells are not
    // numbers, and the values are unchanged.
    lines.push_back("LocalStashPagesSave\t1\tnot a number");
    InventoryTable table = ReadText(JoinLines(lines, "\r\n"));
    EXPECT_FALSE(table.Classic);
    EXPECT_EQ(ValuesOf(table), ValuesOf(ReadText(TableWithRows(RowCount))));
    ASSERT_TRUE(table.Source.Layout);
    EXPECT_EQ(table.Source.Layout->Lines[33].Kind, SourceLineKind::Extra);
}

TEST(TableReader, AcceptsAnyLineEndsBlankLinesAtTheEndAndAByteOrderMark) {
    const std::string standard = ResourceText("InventoryE.Txt");
    const auto expected = ValuesOf(ReadText(standard));
    auto lines = SplitCrLf(standard);
    // LF, CR and CR CR LF ends, a missing final end, trailing tabs, a trailing space and 0x1A
    // byte, extra blank lines and a UTF-8 byte order mark all give the same values.
    EXPECT_EQ(ValuesOf(ReadText(JoinLines(lines, "\n"))), expected);
    EXPECT_EQ(ValuesOf(ReadText(JoinLines(lines, "\r"))), expected);
    EXPECT_EQ(ValuesOf(ReadText(JoinLines(lines, "\r\r\n"))), expected);
    EXPECT_EQ(ValuesOf(ReadText(standard.substr(0, standard.size() - 2))), expected);
    // Surplus cells on an unended last line.
    EXPECT_EQ(ValuesOf(ReadText(standard.substr(0, standard.size() - 2) + "\t\t")), expected);
    EXPECT_EQ(ValuesOf(ReadText(standard + " \x1a")), expected);
    EXPECT_EQ(ValuesOf(ReadText(standard + "\r\n\r\n\n")), expected);
    EXPECT_EQ(ValuesOf(ReadText("\xEF\xBB\xBF" + standard)), expected);
}

TEST(TableReader, SeparatorLineIsSkippedWhateverFollowsItsName) {
    const std::string standard = ResourceText("InventoryE.Txt");
    const auto expected = ValuesOf(ReadText(standard));
    auto lines = SplitCrLf(standard);
    // The separator line is skipped whatever cells follow its name, with CR LF and with LF ends.
    for (std::string separator : {"Expansion", "Expansion\t", "Expansion\tjunk\t1\t2"}) {
        SCOPED_TRACE(separator);
        lines[1 + ClassicRowCount] = separator;
        EXPECT_EQ(ValuesOf(ReadText(JoinLines(lines, "\r\n"))), expected);
        EXPECT_EQ(ValuesOf(ReadText(JoinLines(lines, "\n"))), expected);
    }
}

TEST(TableReader, FailedReadNamesTheLine) {
    auto lines = ExpansionRowLines(ClassicRowCount);
    lines[5] = SplitTabs(lines[5])[0] + "\tx";
    try {
        ReadText(JoinLines(lines, "\r\n"));
        FAIL() << "no error";
    } catch (const TableReadError& error) {
        EXPECT_NE(std::string(error.what()).find("line 6"), std::string::npos) << error.what();
    }
}

} // namespace

namespace {

// Each byte is followed by a zero byte, optionally after an FF FE mark. This matches UTF-16LE only
// for ASCII text.
std::string Utf16Le(const std::string& text, bool byteOrderMark) {
    std::string wide = byteOrderMark ? "\xFF\xFE" : "";
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

// The zero byte comes first, with no mark.
std::string Utf16Be(const std::string& text) {
    std::string wide;
    for (char c : text) {
        wide += '\0';
        wide += c;
    }
    return wide;
}

// The standard table with cell `cell` of line `line` (1 is the first row) replaced.
std::string WithCell(int line, int cell, const std::string& text) {
    auto lines = ExpansionRowLines(RowCount);
    auto cells = SplitTabs(lines[size_t(line)]);
    cells[size_t(cell)] = text;
    lines[size_t(line)] = JoinTabs(cells);
    return JoinLines(lines, "\r\n");
}

// Each refusal is compared as the exact message text. Line and column numbers count from 1 and the
// column is named; control bytes show as \xHH escapes; a NUL byte anywhere marks a non-text file.
// UTF-16 is recognised with or without a mark and in either byte order, and a blank line among the
// rows is refused.
TEST(TableReader, EachRefusalSaysWhyWhereAndShowsTheCellEscaped) {
    auto blankLine = ExpansionRowLines(RowCount);
    blankLine[4].clear();
    const std::string standard = ResourceText("InventoryE.Txt");
    struct Case {
        std::string Text;
        std::string Message;
    };
    const Case cases[] = {
        {WithCell(3, 20, "\"29\""),
         "line 4, column 21 (torsoRight): '\"29\"' is in quotes; a table cell holds the bare "
         "number"},
        {WithCell(3, 11, "29.0"), "line 4, column 12 (gridBoxWidth): '29.0' is not a whole number"},
        {WithCell(1, 1, "99999999999"),
         "line 2, column 2 (invLeft): '99999999999' is beyond the 32-bit range"},
        {WithCell(6, 2, "\x1b[2J"), "line 7, column 3 (invRight): '\\x1B[2J' is not a number"},
        {WithCell(6, 2,
                  std::string("1\0"
                              "2",
                              3)),
         "the file is not a text table: line 7 holds a NUL byte"},
        {Utf16Le(standard, true), "the file is saved as UTF-16; save it as plain text"},
        {Utf16Le(standard, false), "the file is saved as UTF-16; save it as plain text"},
        {Utf16Be(standard), "the file is saved as UTF-16; save it as plain text"},
        {std::string("\x06\0\0\0\x01\0\0\0\x01\0\0\0", 12),
         "the file is not a text table: line 1 holds a NUL byte"},
        {std::string("X\0", 2) + standard, "the file is not a text table: line 1 holds a NUL byte"},
        {std::string(4, '\0') + standard, "the file is not a text table: line 1 holds a NUL byte"},
        {std::string(8, '\0'), "the file is not a text table: line 1 holds a NUL byte"},
        {JoinLines(blankLine, "\r\n"), "line 5 is blank; only the last lines may be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        InventoryTable table;
        try {
            ReadText(table, c.Text);
            ADD_FAILURE() << "no error";
        } catch (const TableReadError& error) {
            EXPECT_EQ(std::string(error.what()), c.Message);
        }
    }
}

} // namespace

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

// Collects each line's text and the exact line end LineCursor reported for it.
Lines CursorLines(const std::string& text) {
    Lines lines;
    LineCursor cursor(text);
    while (auto line = cursor.Next())
        lines.emplace_back(line->Text, line->End);
    return lines;
}

// LF, CR LF and CR each end a line, a run of CRs before an LF ends one, and a run of CRs
// without an LF after it ends a line at every CR.
TEST(TableLineEnds, EachEndAndRunOfCrsEndsLinesAsItAlwaysDid) {
    const std::pair<std::string, Lines> cases[] = {
        {"a\nb", {{"a", "\n"}, {"b", ""}}},
        {"a\r\nb\r\n", {{"a", "\r\n"}, {"b", "\r\n"}}},
        {"a\r\r\r\nb", {{"a", "\r\r\r\n"}, {"b", ""}}},
        {"a\r\r\rb", {{"a", "\r"}, {"", "\r"}, {"", "\r"}, {"b", ""}}},
        {"\r\r\n\r\r", {{"", "\r\r\n"}, {"", "\r"}, {"", "\r"}}},
        {"a\r\rb\r\r\nc\r", {{"a", "\r"}, {"", "\r"}, {"b", "\r\r\n"}, {"c", "\r"}}},
        {"\n\n\r\n", {{"", "\n"}, {"", "\n"}, {"", "\r\n"}}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(QuotedText(text, '"'));
        EXPECT_EQ(CursorLines(text), lines);
    }
}

// Runs of CRs, blank lines and surplus row lines in any number read, and save back byte for
// byte.
TEST(TableLineEnds, LongRunsOfLinesReadAndSaveUnchanged) {
    const std::string standard = ResourceText("InventoryE.Txt");
    auto lines = SplitCrLf(standard);
    // 499 CRs are left after the separator. Joining adds CR LF, giving a run of 500 CRs before an
    // LF, which ends a single line.
    const std::string separatorRun = lines[1 + ClassicRowCount] + std::string(500, '\r');
    lines[1 + ClassicRowCount] = separatorRun.substr(0, separatorRun.size() - 1);
    const std::string texts[] = {
        standard + std::string(1000, '\r'),
        standard + std::string(1000, '\n') + "end",
        standard + std::string(1000, '\r') + "\n\r\r",
        JoinLines(lines, "\r\n"),
        standard + "Extra\t1\r\nExpansion\rExtra2\t2\r\n\r\n",
    };
    const auto expected = ValuesOf(ReadText(standard));
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        InventoryTable table = ReadText(text);
        EXPECT_EQ(ValuesOf(table), expected);
        // Writing the table back must reproduce the input exactly, including runs of CRs, trailing
        // text and extra lines.
        const auto saved = ComposeTable(table);
        EXPECT_EQ(std::string(saved.begin(), saved.end()), text);
    }
}

} // namespace

namespace {

TEST(TableLineEnds, ExtraRowLinesListsEveryRowLineAfterTheLastRow) {
    std::string text = ResourceText("InventoryE.Txt");
    std::vector<std::string> extra;
    // Ten extra row lines follow the table, with an "Expansion" separator after the sixth.
    // ExtraRowLines must list all ten without the separator.
    for (int i = 0; i < 10; ++i) {
        extra.push_back("Mod" + std::to_string(i) + "\t" + std::to_string(i));
        text += extra.back() + (i == 5 ? "\r\nExpansion\r\n" : "\r\n");
    }
    InventoryTable table = ReadText(text);
    EXPECT_EQ(ProfileOf(table), TableProfile::Expansion);
    const auto lines = ExtraRowLines(*table.Source.Layout);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), extra);
}

// Drops every line whose first cell is one of the names and joins the rest with CR LF.
std::string Without(std::vector<std::string> lines, std::initializer_list<std::string> names) {
    std::erase_if(lines, [&](const std::string& line) {
        return std::find(names.begin(), names.end(), SplitTabs(line)[0]) != names.end();
    });
    return JoinLines(lines, "\r\n");
}

// A table read by name that holds none of the game's row sets in full is warned of the rows
// the nearest set has and it lacks.
TEST(TableFileWarnings, RowsMissingFromEveryRowSetAreNamed) {
    const auto expansion = SplitCrLf(ResourceText("InventoryE.Txt"));
    auto classic = SplitCrLf(ResourceText("InventoryC.Txt"));
    // Swapping the first two row lines breaks position order, so these tables are read by name and
    // must still match their row sets without warnings.
    std::swap(classic[1], classic[2]);
    auto reordered = expansion;
    std::swap(reordered[1], reordered[2]);
    const std::string expansionLacks = "The table lacks 1 of the expansion's 32 rows: Amazon2.";
    struct Case {
        const char* Name;
        std::string Text;
        std::vector<std::string> Warnings;
    };
    const Case cases[] = {
        {"Resurrected", JoinLines(ResurrectedLines(false), "\r\n"), {}},
        {"with the Warlock", JoinLines(ResurrectedLines(true), "\r\n"), {}},
        {"with the vaults at 800x600", JoinLines(ResurrectedLines(true, true), "\r\n"), {}},
        {"Resurrected, one Warlock", Without(ResurrectedLines(true), {"Warlock2"}), {}},
        {"expansion in another order", JoinLines(reordered, "\r\n"), {}},
        {"classic in another order", JoinLines(classic, "\r\n"), {}},
        {"expansion without a row", Without(expansion, {"Amazon2"}), {expansionLacks}},
        {"Resurrected without two rows",
         Without(ResurrectedLines(false), {"Druid2", "Monster"}),
         {"The table lacks 2 of a Resurrected table's 28 rows: Monster, Druid2."}},
        {"with the Warlock, without a row",
         Without(ResurrectedLines(true), {"Amazon"}),
         {"The table lacks 1 of the 30 rows of a Resurrected table with the Warlock: Amazon."}},
        {"by position", Without(expansion, {}), {}},
    };
    // A warning appears only for a table read by name that lacks rows of its nearest set.
    // Rejoining the expansion lines unchanged gives no warning.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReadText(c.Text).FileWarnings, c.Warnings);
    }
}

// A last line without a line end and with fewer cells than the line before it is warned of;
// the table still reads.
TEST(TableFileWarnings, ALastLineCutShortIsNamed) {
    const std::string standard = ResourceText("InventoryE.Txt");
    const std::string unended = standard.substr(0, standard.size() - 2);
    const std::string cutShort = "The file looks cut short: its last line (line 34) has fewer "
                                 "cells than the line before it and no line end.";
    auto lines = SplitCrLf(standard);
    // Dropping the last cell, the gloves height, leaves a last line one cell short.
    lines.back() = lines.back().substr(0, lines.back().rfind('\t')); // gloves Height
    const std::string shortLastLine = JoinLines(lines, "\r\n");
    struct Case {
        const char* Name;
        std::string Text;
        std::vector<std::string> Warnings;
    };
    // The warning needs both a missing line end and fewer cells than the line before. A short line
    // with its end, or a whole line without one, gives none; a line cut inside its name also loses
    // that row.
    const Case cases[] = {
        {"whole", standard, {}},
        {"whole without its last line end", unended, {}},
        {"cut inside a size", unended.substr(0, unended.size() - 4), {cutShort}},
        {"cut after a size", shortLastLine.substr(0, shortLastLine.size() - 2), {cutShort}},
        {"a short last line with its line end", shortLastLine, {}},
        {"cut inside its last name",
         unended.substr(0, unended.rfind("Assassin2") + 3),
         {cutShort, "The table lacks 1 of the expansion's 32 rows: Assassin2."}},
        {"blank lines after the rows", standard + "\r\n\r\nend", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReadText(c.Text).FileWarnings, c.Warnings);
    }
}

} // namespace
