/*
 * Runs the merchant page from the [Buysell] layout. LoadLayout loads the panel, the eight tab
 * sprites and the four buttons and reads their click areas. Click changes the pressed flags and
 * SelectedTab, and Draw turns those flags and that tab into which sprites are shown. Each sprite
 * group is registered once in the constructor, and the pages's shared functions then work on the
 * same objects.
 */
#include "engine/preview/page_monster.h"

#include <algorithm>
#include <string>

#include "engine/preview/page_host.h"
#include "engine/preview/sprite_loader.h"

namespace {

constexpr const char* MonsterSection = "Buysell";
constexpr PanelGraphic MonsterGraphic{MonsterSection, "buysell.dc6", "BuySell.dc6"};
constexpr const char* MonsterButtonFile = "buysellbtn.dc6";
constexpr const char* MonsterButtonBuiltIn = "BSBtn.dc6";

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
    LoadPanel(Host, Panel, MonsterGraphic);
    // This reads placements TabPos_0 to TabPos_7, but the loop below replaces all eight with
    // TabPos_0 to TabPos_3.
    LoadSpriteFrames(Host, Tabs, MonsterSection, true, 0, 7, "buyselltabs.dc6", "BSTabs.dc6",
                     "TabPos_", "Tabs", "TabsOrigin");
    // One key places a tab in both of its looks: selected (k) and not selected (k + 4).
    for (int k = 0; k < 4; ++k) {
        std::string place =
            Host.ReadSettingString(MonsterSection, "TabPos_" + std::to_string(k), "");
        Tabs[k].SetPlacement(place, true);
        Tabs[k + 4].SetPlacement(place, true);
        TabHits[k] = ReadHitArea(Host, MonsterSection, "TabHit_" + std::to_string(k));
    }
    // Out-of-range values are clamped; for example, 9 becomes tab 3 and -1 becomes tab 0.
    SelectedTab = uint8_t(std::clamp(Host.ReadSettingInt(MonsterSection, "TabSelected", 0), 0, 3));
    // All four buttons read the same button file and its compiled-in copy; they differ only in key
    // and frame argument.
    LoadButton(Host, BuyButton, MonsterSection, "Btn_Buy", 2, MonsterButtonFile,
               MonsterButtonBuiltIn);
    LoadButton(Host, SellButton, MonsterSection, "Btn_Sell", 4, MonsterButtonFile,
               MonsterButtonBuiltIn);
    LoadButton(Host, RepairButton, MonsterSection, "Btn_Rep", 6, MonsterButtonFile,
               MonsterButtonBuiltIn);
    LoadButton(Host, RepairAllButton, MonsterSection, "Btn_RepAll", 18, MonsterButtonFile,
               MonsterButtonBuiltIn);
    BuyHit = ReadHitArea(Host, MonsterSection, "Btn_Buy_Hit");
    SellHit = ReadHitArea(Host, MonsterSection, "Btn_Sell_Hit");
    RepairHit = ReadHitArea(Host, MonsterSection, "Btn_Rep_Hit");
    RepairAllHit = ReadHitArea(Host, MonsterSection, "Btn_RepAll_Hit");
}

void MonsterPage::Draw() {
    Show(Panel);
    ButtonPictures* const buttons[] = {&BuyButton, &SellButton, &RepairButton, &RepairAllButton};
    // Every button picture is hidden first, so that neither a change of HideButtons nor a change
    // of a pressed state leaves an old picture on screen.
    HideButtonPictures(buttons);
    if (!HideButtons) {
        ShowButton(BuyButton, BuyPressed);
        ShowButton(SellButton, SellPressed);
        ShowButton(RepairButton, RepairPressed);
        ShowButton(RepairAllButton, RepairAllPressed);
    }
    // All eight tab sprites are hidden first, so that each tab shows only one look.
    Hide(Tabs);
    if (HideTabs) return;
    for (int k = 0; k < 4; ++k)
        Show(Tabs[k == SelectedTab ? k : k + 4]);
}

bool MonsterPage::Click(int x, int y) {
    if (HideButtons) return false;
    // Every button area is tested, not just the first one hit, so a click where areas overlap
    // toggles each of those buttons.
    bool changed = ToggleOnHit(BuyHit, LowRes, x, y, BuyPressed);
    changed |= ToggleOnHit(SellHit, LowRes, x, y, SellPressed);
    changed |= ToggleOnHit(RepairHit, LowRes, x, y, RepairPressed);
    changed |= ToggleOnHit(RepairAllHit, LowRes, x, y, RepairAllPressed);
    // With the tabs hidden, the button toggles still count but the tab areas are ignored.
    if (HideTabs) return changed;
    // Where areas overlap the highest tab number wins.
    for (int k = 0; k < 4; ++k) {
        if (!HitAreaContains(TabHits[k], LowRes, x, y)) continue;
        // This reports a change only when the selection actually moves; clicking the tab already
        // selected changes nothing.
        changed |= SelectedTab != k;
        SelectedTab = uint8_t(k);
    }
    return changed;
}

std::optional<ShownPanel> MonsterPage::MainPanel() const {
    // The merchant page has one panel and no choice by game version.
    return ShownPanel{Panel, MonsterGraphic};
}
