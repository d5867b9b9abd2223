#pragma once

// TPage_Main: the one engine object that owns the document, the settings, the palette,
// the preview pages, the history and the selection. Its operations are implemented in
// several files, one per area (page_main_<area>.cpp); keep each area's members together
// under its heading below.

#include "engine/prompt.h"

class TPage_Main {
public:
    explicit TPage_Main(IPrompt& prompt);
    ~TPage_Main();
    TPage_Main(const TPage_Main&) = delete;
    TPage_Main& operator=(const TPage_Main&) = delete;

    IPrompt& Prompt() { return prompt_; }

    // --- Settings and resources -------------------------------------------------------

    // --- Document ---------------------------------------------------------------------

    // --- Palette and preview ----------------------------------------------------------

    // --- Selection and editing --------------------------------------------------------

    // --- History ----------------------------------------------------------------------

private:
    IPrompt& prompt_;
};
