#include "engine/preview/page_stash.h"

namespace {

constexpr const char* Section = "Stash";
constexpr PanelGraphic ClassicGraphic{Section,  "bank.dc6",   "Bank.dc6",
                                      "PanelC", "PositionC_", "OriginC"};
constexpr PanelGraphic ExpansionGraphic{Section,  "TradeStash.dc6", "Trade2.dc6",
                                        "PanelE", "PositionE_",     "OriginE"};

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
    LoadPanel(Host, ClassicPanel, ClassicGraphic);
    LoadPanel(Host, ExpansionPanel, ExpansionGraphic);
    LoadButton(Host, GoldButton, Section, "Btn_Money", 0, "goldcoinbtn.dc6", "BtnGold.dc6");
    LoadButton(Host, CancelButton, Section, "Btn_Cancel", 10, "buysellbtn.dc6", "Btn.dc6");
    GoldHitC = ReadHitArea(Host, Section, "Btn_Money_HitC");
    GoldHitE = ReadHitArea(Host, Section, "Btn_Money_HitE");
    CancelHitC = ReadHitArea(Host, Section, "Btn_Cancel_HitC");
    CancelHitE = ReadHitArea(Host, Section, "Btn_Cancel_HitE");
}

void StashPage::Draw() {
    ShowPanelForVersion(ClassicPanel, ExpansionPanel, Classic);
    ButtonPictures* const buttons[] = {&GoldButton, &CancelButton};
    HideButtonPictures(buttons);
    if (HideButtons) return;
    ShowButton(GoldButton, GoldPressed);
    ShowButton(CancelButton, CancelPressed);
}

bool StashPage::Click(int x, int y) {
    if (HideButtons) return false;
    bool changed = ToggleOnHit(Classic ? GoldHitC : GoldHitE, LowRes, x, y, GoldPressed);
    changed |= ToggleOnHit(Classic ? CancelHitC : CancelHitE, LowRes, x, y, CancelPressed);
    return changed;
}

std::optional<ShownPanel> StashPage::MainPanel() const {
    if (Classic) return ShownPanel{ClassicPanel, ClassicGraphic};
    return ShownPanel{ExpansionPanel, ExpansionGraphic};
}
