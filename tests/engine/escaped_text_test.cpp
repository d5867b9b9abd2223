/*
 * Tests QuotedText. It wraps a text in the given quote character and escapes control bytes, bytes
 * from 0x7F up, backslashes and that quote, while the other quote character passes through as it
 * is. When a byte limit is given, the text is cut to that many input bytes and "..." is added
 * inside the quotes.
 */
#include "engine/document/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuotedText, EscapesWhatCouldDriveATerminalOrHideTheEnd) {
    const struct {
        std::string Text;
        char Quote;
        std::string Quoted;
    } cases[] = {
        {"Border by Ornivale", '"', "\"Border by Ornivale\""},
        {"", '\'', "''"},
        {"a\tb", '"', "\"a\\tb\""},
        {"\r\n", '"', "\"\\r\\n\""},
        {std::string{'1', '\0', '2'}, '\'', "'1\\x002'"},
        {"\x1b[2J", '\'', "'\\x1B[2J'"},
        {"\x7f\x80\xff", '"', "\"\\x7F\\x80\\xFF\""},
        {"C:\\mods", '"', "\"C:\\\\mods\""},
        {"say \"hi\"", '"', "\"say \\\"hi\\\"\""},
        {"say \"hi\"", '\'', "'say \"hi\"'"},
        {"it's", '\'', "'it\\'s'"},
    };
    // The streamed expected text identifies which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(QuotedText(c.Text, c.Quote), c.Quoted) << c.Quoted;
}

TEST(QuotedText, CutsLongTextsInsideTheQuotes) {
    EXPECT_EQ(QuotedText("abcdef", '\'', 4), "'abcd...'");
    EXPECT_EQ(QuotedText("abcd", '\'', 4), "'abcd'");
    // The cut counts bytes of the text, not of their escapes.
    EXPECT_EQ(QuotedText("\t\t\t", '\'', 2), "'\\t\\t...'");
    // With no limit given, 1000 bytes are not cut: 1000 plus two quotes gives 1002.
    EXPECT_EQ(QuotedText(std::string(1000, 'x'), '"').size(), 1002u);
}

} // namespace
