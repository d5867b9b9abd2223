#include "engine/preview/page_stash.h"

#include "engine/preview/sprite_loader.h"

namespace {

constexpr const char* Section = "Stash";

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
    LoadSpriteFrames(Host, ClassicPanel, Section, false, 0, 3, "bank.dc6", "Bank.dc6", "PositionC_",
                     "PanelC", "OriginC");
    LoadSpriteFrames(Host, ExpansionPanel, Section, false, 0, 3, "TradeStash.dc6", "Trade2.dc6",
                     "PositionE_", "PanelE", "OriginE");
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
