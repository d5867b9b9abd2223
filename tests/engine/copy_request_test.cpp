/*
 * Checks how a copy request given as words is read and judged. ParseCopyTarget maps exactly three
 * lowercase words to CopyTarget and otherwise returns an empty optional. ParseCopyOffset accepts
 * only two comma-separated decimal fields, each from 0 to 255. CopyRefusal returns an empty string
 * for copies the dialog would offer and a message otherwise.
 */
#include "engine/tools/copy_request.h"

#include <gtest/gtest.h>

#include "table_text.h"

namespace {

// The match is exact and case-sensitive: "Classes", prefixes such as "all", and numerals all give
// no value.
TEST(CopyRequest, TargetWordsInTheDialogsOrder) {
    EXPECT_EQ(ParseCopyTarget("other-resolution"), CopyTarget::OtherResolution);
    EXPECT_EQ(ParseCopyTarget("classes"), CopyTarget::AllThisResolution);
    EXPECT_EQ(ParseCopyTarget("all-classes"), CopyTarget::AllResolutions);
    for (const char* word : {"", "Classes", "all", "other", "1"})
        EXPECT_FALSE(ParseCopyTarget(word)) << word;
}

// Each field must lie in 0..255, so 256 and -1 fail, and exactly two fields are needed: a missing,
// extra or non-digit field gives nullopt.
TEST(CopyRequest, OffsetsTakeWhatTheFieldsTake) {
    const struct {
        const char* Text;
        std::optional<std::pair<int, int>> Offset;
    } cases[] = {{"80,60", std::pair{80, 60}}, {"0,255", std::pair{0, 255}},
                 {"255,0", std::pair{255, 0}}, {"256,60", std::nullopt},
                 {"80,-1", std::nullopt},      {"80", std::nullopt},
                 {"80,", std::nullopt},        {",60", std::nullopt},
                 {"8a,60", std::nullopt},      {"80,60,1", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseCopyOffset(c.Text), c.Offset) << c.Text;
}

// Unlike the dialog test, these tables are parsed locally for this test only.
TEST(CopyRequest, RefusesWhatTheDialogDoesNotOffer) {
    const InventoryTable expansion = ReadText(ResourceText("InventoryE.Txt"));
    const InventoryTable classic = ReadText(ResourceText("InventoryC.Txt"));
    EXPECT_EQ(CopyRefusal(expansion, 14, CopyTarget::AllResolutions), "");
    EXPECT_EQ(CopyRefusal(expansion, 21, CopyTarget::OtherResolution), "");
    EXPECT_EQ(CopyRefusal(classic, 3, CopyTarget::AllThisResolution), "");
    // A non-class row gets a message that quotes its name and the one target word it accepts,
    // whatever target was asked for.
    EXPECT_EQ(CopyRefusal(expansion, 5, CopyTarget::AllThisResolution),
              "'Monster' is not a character inventory: it copies only to other-resolution");
    EXPECT_EQ(CopyRefusal(expansion, 28, CopyTarget::AllResolutions),
              "'Big Bank Page2' is not a character inventory: it copies only to "
              "other-resolution");
    // Any refused classic copy, whatever its row or target, gets the same single message pointing
    // to "classes".
    for (auto [row, target] :
         {std::pair{0, CopyTarget::OtherResolution}, std::pair{8, CopyTarget::AllThisResolution}})
        EXPECT_EQ(CopyRefusal(classic, row, target),
                  "a classic table copies only a class onto its other classes (classes)");
}

} // namespace
