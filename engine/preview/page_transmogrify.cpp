/*
 * Runs the transmogrify box from the [Transmogrif] layout. LoadLayout loads the panel, the
 * transmogrify and cancel buttons and their click areas. Click toggles each pressed flag whose
 * area holds the point, Draw shows each button in its current state unless buttons are hidden, and
 * MainPanel reports the single panel graphic.
 */
#include "engine/preview/page_transmogrify.h"

namespace {

constexpr const char* TransmogrifySection = "Transmogrif";
constexpr PanelGraphic TransmogrifyGraphic{TransmogrifySection, "supertransmogrifier.dc6",
                                           "Transmogrifier.dc6"};

} // namespace

TransmogrifyPage::TransmogrifyPage(PageHost& host)
    : PreviewPage(host), Panel(MakeSprites<4>()), TransmogrifyButton(MakeSprites<2>()),
      CancelButton(MakeSprites<2>()) {
    Register(Panel);
    Register(TransmogrifyButton);
    Register(CancelButton);
}

void TransmogrifyPage::LoadLayout() {
    LoadPanel(Host, Panel, TransmogrifyGraphic);
    // The transmogrify button reads miniconvert.dc6, or its compiled-in MiniC.dc6 when no file is
    // found.
    LoadButton(Host, TransmogrifyButton, TransmogrifySection, "Btn_Trans", 0, "miniconvert.dc6",
               "MiniC.dc6");
    LoadButton(Host, CancelButton, TransmogrifySection, "Btn_Cancel", 10, "buysellbtn.dc6",
               "Btn.dc6");
    TransmogrifyHit = ReadHitArea(Host, TransmogrifySection, "Btn_Trans_Hit");
    CancelHit = ReadHitArea(Host, TransmogrifySection, "Btn_Cancel_Hit");
}

void TransmogrifyPage::Draw() {
    Show(Panel);
    ButtonPictures* const buttons[] = {&TransmogrifyButton, &CancelButton};
    // Every button picture is hidden first, so that a change of state or of HideButtons leaves
    // nothing old behind.
    HideButtonPictures(buttons);
    if (HideButtons) return;
    ShowButton(TransmogrifyButton, TransmogrifyPressed);
    ShowButton(CancelButton, CancelPressed);
}

bool TransmogrifyPage::Click(int x, int y) {
    if (HideButtons) return false;
    // Both areas are tested, so a click where they overlap toggles both flags.
    bool changed = ToggleOnHit(TransmogrifyHit, LowRes, x, y, TransmogrifyPressed);
    changed |= ToggleOnHit(CancelHit, LowRes, x, y, CancelPressed);
    return changed;
}

// There is one panel, with no choice by game version.
std::optional<ShownPanel> TransmogrifyPage::MainPanel() const {
    return ShownPanel{Panel, TransmogrifyGraphic};
}
