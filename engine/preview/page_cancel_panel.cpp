/*
 * A left-hand panel page with one cancel button that toggles, built from whichever panel graphic
 * the caller passes. The page keeps its own copy of the graphic, and LoadLayout reads the panel,
 * the button pictures and the hit area from that graphic's section.
 */
#include "engine/preview/page_cancel_panel.h"

CancelPanelPage::CancelPanelPage(PageHost& host, const PanelGraphic& graphic)
    : PreviewPage(host), Panel(MakeSprites<4>()), CancelButton(MakeSprites<2>()),
      graphic_(graphic) {
    Register(Panel);
    Register(CancelButton);
}

void CancelPanelPage::LoadLayout() {
    LoadPanel(Host, Panel, graphic_);
    LoadButton(Host, CancelButton, graphic_.Section, "Btn_Cancel", 10, "buysellbtn.dc6", "Btn.dc6");
    CancelHit = ReadHitArea(Host, graphic_.Section, "Btn_Cancel_Hit");
}

void CancelPanelPage::Draw() {
    Show(Panel);
    ButtonPictures* const buttons[] = {&CancelButton};
    HideButtonPictures(buttons);
    if (!HideButtons) ShowButton(CancelButton, CancelPressed);
}

bool CancelPanelPage::Click(int x, int y) {
    // While buttons are hidden, a click never toggles the button, so it cannot change state
    // unseen.
    return !HideButtons && ToggleOnHit(CancelHit, LowRes, x, y, CancelPressed);
}

std::optional<ShownPanel> CancelPanelPage::MainPanel() const {
    return ShownPanel{Panel, graphic_};
}
