/*
 * Checks that reading a table text and composing it again keeps the file's own layout byte for
 * byte, changing only cells whose values were edited. StandardFile loads the compiled-in expansion
 * table into a FileText, and each Case bends it into an odd but readable shape. Each test reads
 * FileText.Text(), optionally edits the table, and compares the composed text with the bent file,
 * or with a copy where one cell was set by hand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/document/table_writer.h"
#include "table_text.h"

namespace {

// A table file as lines with their own line ends, so cases can bend any part of it.
struct FileText {
    // Prepended to the text as is; empty unless a case sets it.
    std::string ByteOrderMark;
    std::vector<std::string> Lines;
    // Parallel to Lines: Text() reads Ends[i] for each line, so every change to Lines needs a
    // matching change here.
    std::vector<std::string> Ends;

    std::string Text() const {
        std::string text = ByteOrderMark;
        for (size_t i = 0; i < Lines.size(); ++i)
            text += Lines[i] + Ends[i];
        return text;
    }
    // The cell index must already exist in the line; the line is split on tabs and joined back, so
    // the other cells keep their text.
    void SetCell(size_t line, size_t cell, const std::string& text) {
        auto cells = SplitTabs(Lines[line]);
        cells[cell] = text;
        Lines[line] = JoinTabs(cells);
    }
};

FileText StandardFile() {
    FileText file;
    file.Lines = SplitCrLf(ResourceText("InventoryE.Txt"));
    // SplitCrLf drops the line ends, so each line gets CR LF back and Text() gives a CR LF file
    // again.
    file.Ends.assign(file.Lines.size(), "\r\n");
    return file;
}

// Line 4 is "Paladin"; cell 7 its gridLeft (339 in the standard table).
constexpr size_t EditedLine = 4, EditedCell = 7;

struct Case {
    const char* Name;
    std::function<void(FileText&)> Bend;
};

const Case OddButValidFiles[] = {
    {"empty cells",
     [](FileText& f) {
         // Cell 72 is the last of a 73-cell line, so this empties the final cell.
         f.SetCell(2, 5, "");
         f.SetCell(20, 72, "");
     }},
    {"spaces around numbers", [](FileText& f) { f.SetCell(3, 1, "  320 "); }},
    {"signs", [](FileText& f) { f.SetCell(5, 2, "+640"); }},
    {"leading zeros", [](FileText& f) { f.SetCell(6, 3, "007"); }},
    {"hexadecimal", [](FileText& f) { f.SetCell(7, 4, "0x1B9"); }},
    {"a size clamped to a byte", [](FileText& f) { f.SetCell(8, 5, "446"); }},
    {"minus one sizes kept", [](FileText& f) { f.SetCell(2, 11, "-1"); }},
    {"LF line ends", [](FileText& f) { f.Ends.assign(f.Ends.size(), "\n"); }},
    {"CR line ends", [](FileText& f) { f.Ends.assign(f.Ends.size(), "\r"); }},
    {"mixed line ends",
     [](FileText& f) {
         for (size_t i = 0; i < f.Ends.size(); ++i)
             f.Ends[i] = i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r\r\n" : "\r\n";
     }},
    {"byte-order mark", [](FileText& f) { f.ByteOrderMark = "\xEF\xBB\xBF"; }},
    {"74-cell lines",
     [](FileText& f) {
         for (size_t i = 1; i < f.Lines.size(); ++i)
             if (i != 13) f.Lines[i] += "\t";
     }},
    {"extra cells with text", [](FileText& f) { f.Lines[EditedLine] += "\tnote\t0"; }},
    {"33 row lines",
     [](FileText& f) {
         // Header, 32 row lines and the separator make 34 lines; this adds a 33rd row line.
         f.Lines.push_back("LocalStashPagesSave\t1\t2");
         f.Ends.push_back("\r\n");
     }},
    {"blank lines at the end",
     [](FileText& f) {
         f.Lines.insert(f.Lines.end(), {"", ""});
         f.Ends.insert(f.Ends.end(), {"\r\n", "\n"});
     }},
    {"no line end on the last line", [](FileText& f) { f.Ends.back().clear(); }},
    {"trimmed separator line", [](FileText& f) { f.Lines[13] = "Expansion"; }},
    {"the mod's own row names and header",
     [](FileText& f) {
         f.Lines[0] = "class\tmy columns";
         for (size_t i = 1; i < f.Lines.size(); ++i)
             if (i != 13) f.SetCell(i, 0, "iv" + std::to_string(i));
     }},
    {"a classic table in LF",
     [](FileText& f) {
         // Keeps the header and the first 12 row lines, dropping the separator and everything
         // after it.
         f.Lines.resize(13);
         f.Ends.assign(13, "\n");
     }},
};

TEST(TableRoundTrip, UneditedSaveIsByteForByte) {
    for (const Case& c : OddButValidFiles) {
        SCOPED_TRACE(c.Name);
        FileText file = StandardFile();
        c.Bend(file);
        // An unedited table must compose to exactly the bent text.
        EXPECT_EQ(ComposedText(ReadText(file.Text())), file.Text());
    }
}

TEST(TableRoundTrip, OneEditChangesThatCellOnly) {
    for (const Case& c : OddButValidFiles) {
        SCOPED_TRACE(c.Name);
        FileText file = StandardFile();
        c.Bend(file);
        InventoryTable table = ReadText(file.Text());
        table.Rows[3].Parts[1].Left = -17;
        FileText expected = file;
        expected.SetCell(EditedLine, EditedCell, "-17");
        EXPECT_EQ(ComposedText(table), expected.Text());
    }
}

// The expected texts show that a cell keeps its old text when the value left in it equals what was
// read from it. For example, "446" is read as 255, so leaving 255 writes "446", while 254 writes
// "254"; "0x1D" and " 29" both read as 29.
TEST(TableRoundTrip, ACellIsRewrittenOnlyWhenItsValueChanged) {
    struct Edit {
        const char* Text; // the cell as the file has it (Paladin's gridBoxWidth)
        int Value;        // the value the user leaves in it
        const char* Written;
    };
    const Edit edits[] = {
        {"446", 255, "446"}, {"446", 254, "254"},  {"-1", 0, "-1"},    {"-1", 3, "3"},
        {" 29", 29, " 29"},  {"0x1D", 29, "0x1D"}, {"0x1D", 30, "30"}, {"", 0, ""},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.Text);
        FileText file = StandardFile();
        // Cell 11 is 1 + 6 * 1 + 4, the width of the second part.
        file.SetCell(EditedLine, 11, e.Text);
        InventoryTable table = ReadText(file.Text());
        table.Rows[3].Parts[1].Width = uint8_t(e.Value);
        // The written text replaces the cell in the same file, so only that cell may differ from
        // the input.
        file.SetCell(EditedLine, 11, e.Written);
        EXPECT_EQ(ComposedText(table), file.Text());
    }
}

// The cells it gains hold the table's values up to the changed one and then up to a size,
// since a line that ends after an edge reads as a line cut by accident.
TEST(TableRoundTrip, ALineCutAfterASizeGrowsOnlyForAChangedValue) {
    FileText file = StandardFile();
    auto cells = SplitTabs(file.Lines[EditedLine]);
    // 55 cells: the name plus nine parts of six cells each.
    cells.resize(1 + 6 * 9); // ends at lHandHeight
    file.Lines[EditedLine] = JoinTabs(cells);
    InventoryTable table = ReadText(file.Text());
    // Unedited, the cut line is written back as it was.
    EXPECT_EQ(ComposedText(table), file.Text());
    table.Rows[3].Part(PartKind::belt).Right = 7;
    // The belt's Right lands at cell 56 = 1 + 6 * 9 + 1, so the belt is part 9. The five new cells
    // are its Left, Right, Top, Bottom and Width, with 0 where the table holds 0.
    cells.insert(cells.end(), {"0", "7", "0", "0", "0"});
    file.Lines[EditedLine] = JoinTabs(cells);
    EXPECT_EQ(ComposedText(table), file.Text());
    // Reading the grown text gives back the same values, so the added cells do not change what the
    // table holds.
    EXPECT_EQ(ValuesOf(ReadText(ComposedText(table))), ValuesOf(table));
}

TEST(TableRoundTrip, TablesWithoutAFileLayoutAreWrittenInTheGamesLayout) {
    FileText file = StandardFile();
    file.Ends.assign(file.Ends.size(), "\n");
    // Renames the first row and switches to LF ends. The game layout must ignore both and match
    // the standard file.
    file.SetCell(1, 0, "Someone");
    InventoryTable table = ReadText(file.Text());
    EXPECT_EQ(ComposeGameTable(table), ComposeGameTable(ReadText(ResourceText("InventoryE.Txt"))));
    // With Source cleared, ComposeTable has no file layout to follow and falls back to the game
    // layout.
    table.Source = {};
    EXPECT_EQ(ComposeTable(table), ComposeGameTable(table));
}

} // namespace
