#pragma once

#include "engine/settings/prompt.h"

// The engine's boxes for a command that runs without a window. A box becomes one line on
// stderr, "ornivale-cli: TITLE: TEXT", and is answered at once with the button that
// declines: Ok when it is the box's only one, No for a Yes/No question, Abort for
// Abort/Retry/Ignore, else Cancel. Never Retry, which would ask again for ever.
class StderrPrompt : public IPrompt {
public:
    PromptButton Show(const PromptRequest& request) override;
};
