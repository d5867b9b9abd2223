/*
 * Keeps the prompt used for dialogs and makes each undo step a History snapshot.
 */
#include "engine/preview/page_main.h"

TPage_Main::TPage_Main(IPrompt& prompt) : prompt_(prompt) {
    RecordUndoStep = [this] { History.SaveState(); };
}

TPage_Main::~TPage_Main() = default;
