#include "engine/preview/page_stash.h"

#include "engine/preview/sprite_loader.h"

namespace {

constexpr const char* Section = "Stash";

} // namespace

TPage_Stash::TPage_Stash(TPage_Main& main)
    : TPage(main), ClassicPanel(MakeSprites<4>()), ExpansionPanel(MakeSprites<4>()),
      GoldButton(MakeSprites<2>()), CancelButton(MakeSprites<2>()) {
    Register(ClassicPanel);
    Register(ExpansionPanel);
    Register(GoldButton);
    Register(CancelButton);
}

void TPage_Stash::LoadLayout() {
    LoadSpriteFrames(Main, ClassicPanel, Section, false, 0, 3, "bank.dc6", "Bank.dc6", "PositionC_",
                     "PanelC", "OriginC");
    LoadSpriteFrames(Main, ExpansionPanel, Section, false, 0, 3, "TradeStash.dc6", "Trade2.dc6",
                     "PositionE_", "PanelE", "OriginE");
    LoadButton(Main, GoldButton, Section, "Btn_Money", 0, "goldcoinbtn.dc6", "BtnGold.dc6");
    LoadButton(Main, CancelButton, Section, "Btn_Cancel", 10, "buysellbtn.dc6", "Btn.dc6");
    GoldHitC = ReadHitArea(Main, Section, "Btn_Money_HitC");
    GoldHitE = ReadHitArea(Main, Section, "Btn_Money_HitE");
    CancelHitC = ReadHitArea(Main, Section, "Btn_Cancel_HitC");
    CancelHitE = ReadHitArea(Main, Section, "Btn_Cancel_HitE");
}

void TPage_Stash::Draw() {
    ShowPanelForVersion(ClassicPanel, ExpansionPanel, Classic);
    TButtonPictures* const buttons[] = {&GoldButton, &CancelButton};
    HideButtonPictures(buttons);
    if (HideButtons) return;
    ShowButton(GoldButton, GoldPressed);
    ShowButton(CancelButton, CancelPressed);
}

bool TPage_Stash::Click(int x, int y) {
    if (HideButtons) return false;
    bool changed = ToggleOnHit(Classic ? GoldHitC : GoldHitE, LowRes, x, y, GoldPressed);
    changed |= ToggleOnHit(Classic ? CancelHitC : CancelHitE, LowRes, x, y, CancelPressed);
    return changed;
}
