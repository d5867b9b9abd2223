#include "engine/preview/page_monster.h"

#include <algorithm>
#include <string>

#include "engine/preview/page_host.h"
#include "engine/preview/sprite_loader.h"

namespace {

constexpr const char* Section = "Buysell";
constexpr PanelGraphic Graphic{Section, "buysell.dc6", "BuySell.dc6"};
constexpr const char* ButtonFile = "buysellbtn.dc6";
constexpr const char* ButtonBuiltIn = "BSBtn.dc6";

} // namespace

MonsterPage::MonsterPage(PageHost& host)
    : PreviewPage(host), Panel(MakeSprites<4>()), BuyButton(MakeSprites<2>()),
      SellButton(MakeSprites<2>()), RepairButton(MakeSprites<2>()),
      RepairAllButton(MakeSprites<2>()), Tabs(MakeSprites<8>()) {
    Register(Panel);
    Register(BuyButton);
    Register(SellButton);
    Register(RepairButton);
    Register(RepairAllButton);
    Register(Tabs);
}

void MonsterPage::LoadLayout() {
    LoadPanel(Host, Panel, Graphic);
    LoadSpriteFrames(Host, Tabs, Section, true, 0, 7, "buyselltabs.dc6", "BSTabs.dc6", "TabPos_",
                     "Tabs", "TabsOrigin");
    // One key places a tab in both of its looks: selected (k) and not selected (k + 4).
    for (int k = 0; k < 4; ++k) {
        std::string place = Host.ReadSettingString(Section, "TabPos_" + std::to_string(k), "");
        Tabs[k].SetPlacement(place, true);
        Tabs[k + 4].SetPlacement(place, true);
        TabHits[k] = ReadHitArea(Host, Section, "TabHit_" + std::to_string(k));
    }
    SelectedTab = uint8_t(std::clamp(Host.ReadSettingInt(Section, "TabSelected", 0), 0, 3));
    LoadButton(Host, BuyButton, Section, "Btn_Buy", 2, ButtonFile, ButtonBuiltIn);
    LoadButton(Host, SellButton, Section, "Btn_Sell", 4, ButtonFile, ButtonBuiltIn);
    LoadButton(Host, RepairButton, Section, "Btn_Rep", 6, ButtonFile, ButtonBuiltIn);
    LoadButton(Host, RepairAllButton, Section, "Btn_RepAll", 18, ButtonFile, ButtonBuiltIn);
    BuyHit = ReadHitArea(Host, Section, "Btn_Buy_Hit");
    SellHit = ReadHitArea(Host, Section, "Btn_Sell_Hit");
    RepairHit = ReadHitArea(Host, Section, "Btn_Rep_Hit");
    RepairAllHit = ReadHitArea(Host, Section, "Btn_RepAll_Hit");
}

void MonsterPage::Draw() {
    Show(Panel);
    ButtonPictures* const buttons[] = {&BuyButton, &SellButton, &RepairButton, &RepairAllButton};
    HideButtonPictures(buttons);
    if (!HideButtons) {
        ShowButton(BuyButton, BuyPressed);
        ShowButton(SellButton, SellPressed);
        ShowButton(RepairButton, RepairPressed);
        ShowButton(RepairAllButton, RepairAllPressed);
    }
    Hide(Tabs);
    if (HideTabs) return;
    for (int k = 0; k < 4; ++k)
        Show(Tabs[k == SelectedTab ? k : k + 4]);
}

bool MonsterPage::Click(int x, int y) {
    if (HideButtons) return false;
    bool changed = ToggleOnHit(BuyHit, LowRes, x, y, BuyPressed);
    changed |= ToggleOnHit(SellHit, LowRes, x, y, SellPressed);
    changed |= ToggleOnHit(RepairHit, LowRes, x, y, RepairPressed);
    changed |= ToggleOnHit(RepairAllHit, LowRes, x, y, RepairAllPressed);
    if (HideTabs) return changed;
    // Where areas overlap the highest tab number wins.
    for (int k = 0; k < 4; ++k) {
        if (!HitAreaContains(TabHits[k], LowRes, x, y)) continue;
        changed |= SelectedTab != k;
        SelectedTab = uint8_t(k);
    }
    return changed;
}

std::optional<ShownPanel> MonsterPage::MainPanel() const {
    return ShownPanel{Panel, Graphic};
}
