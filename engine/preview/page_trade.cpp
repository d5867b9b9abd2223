#include "engine/preview/page_trade.h"

namespace {

constexpr const char* Section = "Trade";
constexpr PanelGraphic Graphic{Section, "trade.dc6", "Trade.dc6"};
constexpr const char* ButtonFile = "buysellbtn.dc6";
constexpr const char* ButtonBuiltIn = "Btn.dc6";

} // namespace

TradePage::TradePage(PageHost& host)
    : PreviewPage(host), Panel(MakeSprites<4>()), UpButton(MakeSprites<2>()),
      DownButton(MakeSprites<2>()), CancelButton(MakeSprites<2>()) {
    Register(Panel);
    Register(UpButton);
    Register(DownButton);
    Register(CancelButton);
}

void TradePage::LoadLayout() {
    LoadPanel(Host, Panel, Graphic);
    // Up and down share the arrow pictures, at different places.
    LoadButton(Host, UpButton, Section, "Btn_Up", 16, ButtonFile, ButtonBuiltIn);
    LoadButton(Host, DownButton, Section, "Btn_Dwn", 16, ButtonFile, ButtonBuiltIn);
    LoadButton(Host, CancelButton, Section, "Btn_Cancel", 10, ButtonFile, ButtonBuiltIn);
    UpHit = ReadHitArea(Host, Section, "Btn_Up_Hit");
    DownHit = ReadHitArea(Host, Section, "Btn_Dwn_Hit");
    CancelHit = ReadHitArea(Host, Section, "Btn_Cancel_Hit");
}

void TradePage::Draw() {
    Show(Panel);
    ButtonPictures* const buttons[] = {&UpButton, &DownButton, &CancelButton};
    HideButtonPictures(buttons);
    if (HideButtons) return;
    ShowButton(UpButton, UpPressed);
    ShowButton(DownButton, DownPressed);
    ShowButton(CancelButton, CancelPressed);
}

bool TradePage::Click(int x, int y) {
    if (HideButtons) return false;
    bool changed = ToggleOnHit(UpHit, LowRes, x, y, UpPressed);
    changed |= ToggleOnHit(DownHit, LowRes, x, y, DownPressed);
    changed |= ToggleOnHit(CancelHit, LowRes, x, y, CancelPressed);
    return changed;
}

std::optional<ShownPanel> TradePage::MainPanel() const {
    return ShownPanel{Panel, Graphic};
}
