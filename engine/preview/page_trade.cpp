/*
 * Runs the trade page from the [Trade] layout. LoadLayout loads the panel, the up, down and cancel
 * buttons and their click areas. Click toggles each pressed flag whose area holds the point, and
 * Draw shows every button in its current state unless buttons are hidden.
 */
#include "engine/preview/page_trade.h"

namespace {

constexpr const char* TradeSection = "Trade";
constexpr PanelGraphic TradeGraphic{TradeSection, "trade.dc6", "Trade.dc6"};
constexpr const char* TradeButtonFile = "buysellbtn.dc6";
constexpr const char* TradeButtonBuiltIn = "Btn.dc6";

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
    LoadPanel(Host, Panel, TradeGraphic);
    // Up and down share the arrow pictures, at different places.
    LoadButton(Host, UpButton, TradeSection, "Btn_Up", 16, TradeButtonFile, TradeButtonBuiltIn);
    LoadButton(Host, DownButton, TradeSection, "Btn_Dwn", 16, TradeButtonFile, TradeButtonBuiltIn);
    LoadButton(Host, CancelButton, TradeSection, "Btn_Cancel", 10, TradeButtonFile,
               TradeButtonBuiltIn);
    UpHit = ReadHitArea(Host, TradeSection, "Btn_Up_Hit");
    DownHit = ReadHitArea(Host, TradeSection, "Btn_Dwn_Hit");
    CancelHit = ReadHitArea(Host, TradeSection, "Btn_Cancel_Hit");
}

void TradePage::Draw() {
    Show(Panel);
    ButtonPictures* const buttons[] = {&UpButton, &DownButton, &CancelButton};
    HideButtonPictures(buttons);
    // The button pictures were hidden just before, so returning here leaves only the panel.
    if (HideButtons) return;
    ShowButton(UpButton, UpPressed);
    ShowButton(DownButton, DownPressed);
    ShowButton(CancelButton, CancelPressed);
}

bool TradePage::Click(int x, int y) {
    if (HideButtons) return false;
    // All three areas are tested, so overlapping areas toggle each of their buttons.
    bool changed = ToggleOnHit(UpHit, LowRes, x, y, UpPressed);
    changed |= ToggleOnHit(DownHit, LowRes, x, y, DownPressed);
    changed |= ToggleOnHit(CancelHit, LowRes, x, y, CancelPressed);
    return changed;
}

// There is a single panel, with no choice by game version.
std::optional<ShownPanel> TradePage::MainPanel() const {
    return ShownPanel{Panel, TradeGraphic};
}
