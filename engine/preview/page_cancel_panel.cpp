#include "engine/preview/page_cancel_panel.h"

CancelPanelPage::CancelPanelPage(PageHost& host, const PanelArt& art)
    : PreviewPage(host), Panel(MakeSprites<4>()), CancelButton(MakeSprites<2>()), art_(art) {
    Register(Panel);
    Register(CancelButton);
}

void CancelPanelPage::LoadLayout() {
    LoadLeftPanel(Host, Panel, art_.Section, art_.GameFile, art_.BuiltIn);
    LoadButton(Host, CancelButton, art_.Section, "Btn_Cancel", 10, "buysellbtn.dc6", "Btn.dc6");
    CancelHit = ReadHitArea(Host, art_.Section, "Btn_Cancel_Hit");
}

void CancelPanelPage::Draw() {
    Show(Panel);
    ButtonPictures* const buttons[] = {&CancelButton};
    HideButtonPictures(buttons);
    if (!HideButtons) ShowButton(CancelButton, CancelPressed);
}

bool CancelPanelPage::Click(int x, int y) {
    return !HideButtons && ToggleOnHit(CancelHit, LowRes, x, y, CancelPressed);
}
