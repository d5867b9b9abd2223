/*
 * Tests StderrPrompt, the prompt used on the command line. It must answer every button set at once
 * with the button that declines, and write each message to standard error as one line led by the
 * program name and the box title. AnswerQuietly captures that output and throws it away, so the
 * tests that check answers print nothing.
 */
#include "cli/common/stderr_prompt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PromptButton AnswerQuietly(StderrPrompt& prompt, const PromptRequest& request) {
    testing::internal::CaptureStderr();
    const PromptButton answer = prompt.Show(request);
    // Reading the captured text ends the capture; here the text is discarded.
    testing::internal::GetCapturedStderr();
    return answer;
}

// Retry is the default of the engine's box about a file it cannot read: a prompt that took
// the default would ask again for ever.
TEST(StderrPrompt, AnswersEveryBoxAtOnceWithTheButtonThatDeclines) {
    // Every box is given Retry as its default, yet the expected answer is Cancel, No or Abort, or
    // Ok where Ok is the only button.
    const struct {
        PromptButtons Buttons;
        PromptButton Answer;
    } cases[] = {
        {PromptButtons::Ok, PromptButton::Ok},
        {PromptButtons::OkCancel, PromptButton::Cancel},
        {PromptButtons::YesNo, PromptButton::No},
        {PromptButtons::YesNoCancel, PromptButton::Cancel},
        {PromptButtons::RetryCancel, PromptButton::Cancel},
        {PromptButtons::AbortRetryIgnore, PromptButton::Abort},
    };
    StderrPrompt prompt;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Buttons));
        const PromptRequest request{PromptKind::Error, "Error", "text", c.Buttons,
                                    PromptButton::Retry};
        EXPECT_EQ(AnswerQuietly(prompt, request), c.Answer);
    }
}

TEST(StderrPrompt, WritesEachBoxAsOneLineNamedByItsTitle) {
    // CR LF breaks become single spaces, the first word is lowered and the final full stop is
    // dropped, after the prefix 'ornivale-cli: ' and the title 'Error'.
    const struct {
        const char* Text;
        const char* Line;
    } cases[] = {
        {"Invalid Inventory.txt file format.",
         "ornivale-cli: Error: invalid Inventory.txt file format\n"},
        {"File can't be modified\r\nInventory.txt is read only.\r\n'Cancel' to keep it.",
         "ornivale-cli: Error: file can't be modified Inventory.txt is read only. 'Cancel' to "
         "keep it\n"},
    };
    StderrPrompt prompt;
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        prompt.Show({PromptKind::Error, "Error", c.Text, PromptButtons::RetryCancel});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Line);
    }
}

} // namespace
