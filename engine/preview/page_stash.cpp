/*
 * Runs the bank page from the [Stash] layout. Both the classic and the expansion panel are loaded,
 * and the Classic flag picks which one Draw shows, which hit areas Click tests and which graphic
 * MainPanel reports. The two buttons and their pressed flags are shared by both versions, so a
 * button pressed under one version stays pressed after switching.
 */
#include "engine/preview/page_stash.h"

namespace {

constexpr const char* StashSection = "Stash";
constexpr PanelGraphic StashClassicGraphic{StashSection, "bank.dc6",   "Bank.dc6",
                                           "PanelC",     "PositionC_", "OriginC"};
constexpr PanelGraphic StashExpansionGraphic{StashSection, "TradeStash.dc6", "Trade2.dc6",
                                             "PanelE",     "PositionE_",     "OriginE"};

} // namespace

StashPage::StashPage(PageHost& host)
    : PreviewPage(host), ClassicPanel(MakeSprites<4>()), ExpansionPanel(MakeSprites<4>()),
      GoldButton(MakeSprites<2>()), CancelButton(MakeSprites<2>()) {
    Register(ClassicPanel);
    Register(ExpansionPanel);
    Register(GoldButton);
    Register(CancelButton);
}

void StashPage::LoadLayout() {
    // Both panels are loaded every time, so switching Classic needs no new load.
    LoadPanel(Host, ClassicPanel, StashClassicGraphic);
    LoadPanel(Host, ExpansionPanel, StashExpansionGraphic);
    LoadButton(Host, GoldButton, StashSection, "Btn_Money", 0, "goldcoinbtn.dc6", "BtnGold.dc6");
    LoadButton(Host, CancelButton, StashSection, "Btn_Cancel", 10, "buysellbtn.dc6", "Btn.dc6");
    // The hit areas come in pairs, with suffix C for classic and E for expansion.
    GoldHitC = ReadHitArea(Host, StashSection, "Btn_Money_HitC");
    GoldHitE = ReadHitArea(Host, StashSection, "Btn_Money_HitE");
    CancelHitC = ReadHitArea(Host, StashSection, "Btn_Cancel_HitC");
    CancelHitE = ReadHitArea(Host, StashSection, "Btn_Cancel_HitE");
}

void StashPage::Draw() {
    ShowPanelForVersion(ClassicPanel, ExpansionPanel, Classic);
    ButtonPictures* const buttons[] = {&GoldButton, &CancelButton};
    HideButtonPictures(buttons);
    // The button pictures are hidden above, so with HideButtons set only the panel remains.
    if (HideButtons) return;
    ShowButton(GoldButton, GoldPressed);
    ShowButton(CancelButton, CancelPressed);
}

bool StashPage::Click(int x, int y) {
    if (HideButtons) return false;
    // Only the hit area of the current version is tested. For example, with Classic false, a click
    // inside Btn_Money_HitC alone changes nothing.
    bool changed = ToggleOnHit(Classic ? GoldHitC : GoldHitE, LowRes, x, y, GoldPressed);
    changed |= ToggleOnHit(Classic ? CancelHitC : CancelHitE, LowRes, x, y, CancelPressed);
    return changed;
}

std::optional<ShownPanel> StashPage::MainPanel() const {
    // This matches the panel that Draw shows for the same Classic flag.
    if (Classic) return ShownPanel{ClassicPanel, StashClassicGraphic};
    return ShownPanel{ExpansionPanel, StashExpansionGraphic};
}
