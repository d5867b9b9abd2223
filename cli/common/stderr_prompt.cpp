/*
 * Answers engine prompts without a window. Show prints the box's title and its text, flattened by
 * OneLine, through CliFail. It then returns the declining button that DecliningButton picks from
 * the box's button set.
 */
#include "cli/common/stderr_prompt.h"

#include "cli/common/command.h"

namespace {

PromptButton DecliningButton(PromptButtons buttons) {
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptButton::Ok;
    case PromptButtons::YesNo:
        return PromptButton::No;
    case PromptButtons::AbortRetryIgnore:
        return PromptButton::Abort;
    default:
        return PromptButton::Cancel;
    }
}

} // namespace

PromptButton StderrPrompt::Show(const PromptRequest& request) {
    CliFail(request.Title, OneLine(request.Text));
    return DecliningButton(request.Buttons);
}
