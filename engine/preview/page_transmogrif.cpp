/*
 * Runs the transmogrify box from the [Transmogrif] layout, through the TPage_Main host. LoadLayout
 * loads the left panel, the two buttons and their click areas. Click toggles the pressed flags,
 * and Draw shows each button in its current state unless buttons are hidden.
 */
#include "engine/preview/page_transmogrif.h"

namespace {

constexpr const char* Section = "Transmogrif";

} // namespace

TPage_Transmogrif::TPage_Transmogrif(TPage_Main& main)
    : TPage(main), Panel(MakeSprites<4>()), TransmogrifyButton(MakeSprites<2>()),
      CancelButton(MakeSprites<2>()) {
    Register(Panel);
    Register(TransmogrifyButton);
    Register(CancelButton);
}

void TPage_Transmogrif::LoadLayout() {
    LoadLeftPanel(Main, Panel, Section, "supertransmogrifier.dc6", "Transmogrifier.dc6");
    LoadButton(Main, TransmogrifyButton, Section, "Btn_Trans", 0, "miniconvert.dc6", "MiniC.dc6");
    // The cancel button reads buysellbtn.dc6, falling back to its compiled-in Btn.dc6.
    LoadButton(Main, CancelButton, Section, "Btn_Cancel", 10, "buysellbtn.dc6", "Btn.dc6");
    TransmogrifyHit = ReadHitArea(Main, Section, "Btn_Trans_Hit");
    CancelHit = ReadHitArea(Main, Section, "Btn_Cancel_Hit");
}

void TPage_Transmogrif::Draw() {
    Show(Panel);
    TButtonPictures* const buttons[] = {&TransmogrifyButton, &CancelButton};
    HideButtonPictures(buttons);
    // The button pictures are hidden above, so hidden buttons leave only the panel.
    if (HideButtons) return;
    ShowButton(TransmogrifyButton, TransmogrifyPressed);
    ShowButton(CancelButton, CancelPressed);
}

bool TPage_Transmogrif::Click(int x, int y) {
    // With buttons hidden, clicks are ignored and report no change.
    if (HideButtons) return false;
    bool changed = ToggleOnHit(TransmogrifyHit, LowRes, x, y, TransmogrifyPressed);
    changed |= ToggleOnHit(CancelHit, LowRes, x, y, CancelPressed);
    return changed;
}
