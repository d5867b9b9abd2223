#include "engine/preview/page_trade.h"

namespace {

constexpr const char* Section = "Trade";
constexpr const char* ButtonFile = "buysellbtn.dc6";
constexpr const char* ButtonBuiltIn = "Btn.dc6";

} // namespace

TPage_Trade::TPage_Trade(TPage_Main& main)
    : TPage(main), Panel(MakeSprites<4>()), UpButton(MakeSprites<2>()),
      DownButton(MakeSprites<2>()), CancelButton(MakeSprites<2>()) {
    Register(Panel);
    Register(UpButton);
    Register(DownButton);
    Register(CancelButton);
}

void TPage_Trade::LoadLayout() {
    LoadLeftPanel(Main, Panel, Section, "trade.dc6", "Trade.dc6");
    // Up and down share the arrow pictures, at different places.
    LoadButton(Main, UpButton, Section, "Btn_Up", 16, ButtonFile, ButtonBuiltIn);
    LoadButton(Main, DownButton, Section, "Btn_Dwn", 16, ButtonFile, ButtonBuiltIn);
    LoadButton(Main, CancelButton, Section, "Btn_Cancel", 10, ButtonFile, ButtonBuiltIn);
    UpHit = ReadHitArea(Main, Section, "Btn_Up_Hit");
    DownHit = ReadHitArea(Main, Section, "Btn_Dwn_Hit");
    CancelHit = ReadHitArea(Main, Section, "Btn_Cancel_Hit");
}

void TPage_Trade::Draw() {
    Show(Panel);
    TButtonPictures* const buttons[] = {&UpButton, &DownButton, &CancelButton};
    HideButtonPictures(buttons);
    if (HideButtons) return;
    ShowButton(UpButton, UpPressed);
    ShowButton(DownButton, DownPressed);
    ShowButton(CancelButton, CancelPressed);
}

bool TPage_Trade::Click(int x, int y) {
    if (HideButtons) return false;
    bool changed = ToggleOnHit(UpHit, LowRes, x, y, UpPressed);
    changed |= ToggleOnHit(DownHit, LowRes, x, y, DownPressed);
    changed |= ToggleOnHit(CancelHit, LowRes, x, y, CancelPressed);
    return changed;
}
