#include "engine/preview/page_cancel_panel.h"

TPage_CancelPanel::TPage_CancelPanel(TPage_Main& main, const TPanelArt& art)
    : TPage(main), Panel(MakeSprites<4>()), CancelButton(MakeSprites<2>()), art_(art) {
    Register(Panel);
    Register(CancelButton);
}

void TPage_CancelPanel::LoadLayout() {
    LoadLeftPanel(Main, Panel, art_.Section, art_.GameFile, art_.BuiltIn);
    LoadButton(Main, CancelButton, art_.Section, "Btn_Cancel", 10, "buysellbtn.dc6", "Btn.dc6");
    CancelHit = ReadHitArea(Main, art_.Section, "Btn_Cancel_Hit");
}

void TPage_CancelPanel::Draw() {
    Show(Panel);
    TButtonPictures* const buttons[] = {&CancelButton};
    HideButtonPictures(buttons);
    if (!HideButtons) ShowButton(CancelButton, CancelPressed);
}

bool TPage_CancelPanel::Click(int x, int y) {
    return !HideButtons && ToggleOnHit(CancelHit, LowRes, x, y, CancelPressed);
}
