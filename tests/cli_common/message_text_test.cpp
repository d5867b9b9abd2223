/*
 * Checks the command-line text helpers. MessageText turns a sentence-style message into a fragment
 * that goes on after a prefix: it lowers an ordinary first word, keeps names as they are and drops
 * a final full stop. Wrapped and ExitCodesHelp must produce help text no wider than 80 columns.
 * Each test feeds fixed inputs and either compares the output or measures its widest line.
 */
#include "cli/common/command.h"
#include "cli/common/help_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Messages from Qt's parser and the editor's boxes start a sentence; after the prefix they
// go on in lower case, while names keep their letters.
TEST(MessageText, LowersAnOrdinaryFirstWordAndKeepsNames) {
    // Only the first word can change, and only a trailing full stop is dropped: 'Unknown' and
    // 'The' are lowered, while 'DC6', 'Options.ini', 'Amazon2' and the single letter 'X' keep
    // their case; empty input stays empty.
    const struct {
        const char* Given;
        const char* Wanted;
    } cases[] = {
        {"Unknown option 'bogus'.", "unknown option 'bogus'"},
        {"Missing value after '--row'.", "missing value after '--row'"},
        {"The new grid has no cells (0 x 10 cells of 29 x 29).",
         "the new grid has no cells (0 x 10 cells of 29 x 29)"},
        {"DC6 frames must be 256 pixels or less", "DC6 frames must be 256 pixels or less"},
        {"Options.ini names a missing table", "Options.ini names a missing table"},
        {"cannot read the file: No such file", "cannot read the file: No such file"},
        {"Amazon2: a grid too wide", "Amazon2: a grid too wide"},
        {"X", "X"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageText(c.Given), c.Wanted) << c.Given;
}

// Widths are counted in characters, not pixels; splitting on newline means the last line counts
// even without a trailing newline.
std::size_t WidestLine(const QString& text) {
    qsizetype widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, line.size());
    return std::size_t(widest);
}

TEST(Wrapped, FitsEightyColumnsWithTheIndentOnEveryFollowingLine) {
    // Sixty copies of 'word' make 299 characters, enough to need more than three lines.
    const QString words = QStringLiteral("word ").repeated(60).trimmed();
    // The indent of 6 matches the length of 'lead: ', so the following lines line up under the
    // first word.
    const QString text = Wrapped(QStringLiteral("lead: "), words, 6);
    EXPECT_LE(WidestLine(text), 80u);
    EXPECT_TRUE(text.startsWith(QStringLiteral("lead: word word")));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 3);
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("      word"))) << lines[i].toStdString();
    // Removing the line breaks and collapsing the spaces must give back the lead and every word,
    // so wrapping neither drops nor adds any.
    EXPECT_EQ(QString(text).remove(QLatin1Char('\n')).simplified(),
              (QStringLiteral("lead: ") + words).simplified());
}

TEST(Wrapped, KeepsABracketedGroupOnOneLine) {
    // The group contains a space, so breaking at spaces alone could split it; the whole group must
    // appear unbroken.
    const QString group = QStringLiteral("[--palette-mode non-safe|act-safe|palette-safe]");
    const QString text =
        Wrapped(QStringLiteral("usage: ornivale-cli dc6 import "),
                QStringLiteral("IN.png... -o OUT.dc6 [--palette FILE] ") + group, 8);
    EXPECT_TRUE(text.contains(group)) << text.toStdString();
    EXPECT_LE(WidestLine(text), 80u);
}

TEST(ExitCodesHelp, GivesEveryCodeOnceInTheOneWording) {
    const QString help = ExitCodesHelp();
    EXPECT_TRUE(help.startsWith(QStringLiteral("exit codes:\n  0  success\n")));
    // Counting each code line shows it appears exactly once, which catches duplicates as well as
    // absent codes.
    for (const char* code : {"\n  1  check found", "\n  2  a usage error", "\n  3  content read"})
        EXPECT_EQ(help.count(QLatin1String(code)), 1) << code;
    EXPECT_LE(WidestLine(help), 80u);
}

} // namespace
