/*
 * Builds the character inventory page, which keeps a classic and an expansion panel set and shows
 * the one the Classic flag picks. LoadLayout reads the [Inventory] settings. PlaceSlots places the
 * weapon tabs at the two arm parts, builds the click bands above them and places the ten slot
 * pictures, shifted by the press offset. Draw shows what the flags allow, and Click toggles the
 * buttons or switches the weapon set. PlaceSlots reads Classic and SecondWeaponSet, so after
 * either changes, the slot pictures move only at the next PlaceSlots.
 */
#include "engine/preview/page_inventory.h"

#include <algorithm>

#include "engine/document/inventory_table.h"
#include "engine/document/saturate.h"
#include "engine/preview/page_host.h"
#include "engine/preview/slot_pictures.h"
#include "engine/preview/sprite_loader.h"

namespace {

constexpr const char* InventorySection = "Inventory";
// The character panel is frames 4..7 of its art; the layout places none of frames 0..3.
constexpr PanelGraphic InventoryClassicGraphic{
    InventorySection, "invchar.dc6", "InvC.dc6", "PanelC", "PositionC_", "OriginC", 4};
constexpr PanelGraphic InventoryExpansionGraphic{
    InventorySection, "invchar6.dc6", "InvE.dc6", "PanelE", "PositionE_", "OriginE", 4};

constexpr std::array<SlotPicture, 10> InventorySlotPictures = {{
    {"Imgs_File_Weapon", "inv_weapons.dc6", "Inv2x3w.dc6", 0, PartKind::rArm},
    {"Imgs_File_Weapon", "inv_weapons.dc6", "Inv2x3w.dc6", 0, PartKind::lArm},
    {"Imgs_File_HlmGlv", "inv_helm_glove.dc6", "Inv2x2.dc6", 0, PartKind::gloves},
    {"Imgs_File_HlmGlv", "inv_helm_glove.dc6", "Inv2x2.dc6", 1, PartKind::head},
    {"Imgs_File_RinAmu", "inv_ring_amulet.dc6", "Inv1x1.dc6", 1, PartKind::rHand},
    {"Imgs_File_RinAmu", "inv_ring_amulet.dc6", "Inv1x1.dc6", 1, PartKind::lHand},
    {"Imgs_File_RinAmu", "inv_ring_amulet.dc6", "Inv1x1.dc6", 0, PartKind::neck},
    {"Imgs_File_Armor", "inv_armor.dc6", "Inv2x3a.dc6", 0, PartKind::torso},
    {"Imgs_File_Belt", "inv_belt.dc6", "Inv2x1.dc6", 0, PartKind::belt},
    {"Imgs_File_Boot", "inv_boots.dc6", "Inv2x2b.dc6", 0, PartKind::feet},
}};

// The band spans the slot's width and the height rows just above its top: a top of 100 with height
// 20 gives the rows from y 80 to 100. The subtraction runs in 64 bits and is saturated to int32,
// so a top near the int32 minimum does not wrap.
HitRect BandAbove(const TablePart& slot, int32_t height) {
    return {slot.Left, SaturateToInt32(int64_t(slot.Top) - height), slot.Right, slot.Top};
}

} // namespace

InventoryPage::InventoryPage(PageHost& host)
    : PreviewPage(host), ClassicPanel(MakeSprites<4>()), ExpansionPanel(MakeSprites<4>()),
      WeaponTabs(MakeSprites<2>()), SlotBackgrounds(MakeSprites<10>()),
      CloseButton(MakeSprites<2>()), GoldButton(MakeSprites<2>()) {
    Register(ClassicPanel);
    Register(ExpansionPanel);
    Register(WeaponTabs);
    Register(SlotBackgrounds);
    Register(CloseButton);
    Register(GoldButton);
}

void InventoryPage::LoadLayout() {
    LoadPanel(Host, ClassicPanel, InventoryClassicGraphic);
    LoadPanel(Host, ExpansionPanel, InventoryExpansionGraphic);
    LoadSpriteFrames(Host, WeaponTabs, InventorySection, true, 0, 1, "invchar6Tab.dc6",
                     "InvSwap.dc6", "WeapTab_Position_", "WeapTab_File", "WeapTab_Origin");
    // This only sets the starting weapon set; a click on a tab band flips it later.
    SecondWeaponSet = Host.ReadSettingBool(InventorySection, "WeapTab_Id", false);
    // The band height is kept within 5..50: a missing setting gives 20, and 3 becomes 5.
    TabBandHeight = std::clamp(Host.ReadSettingInt(InventorySection, "WeapTab_Hight", 20), 5, 50);
    PressOffset = ParseOffsets(Host.ReadSettingString(InventorySection, "PressOffset", ""));
    LoadSlotPictures(Host, SlotBackgrounds, InventorySection, InventorySlotPictures);
    LoadButton(Host, CloseButton, InventorySection, "Btn_Close", 10, "buysellbtn.dc6", "Btn.dc6");
    LoadButton(Host, GoldButton, InventorySection, "Btn_Money", 0, "goldcoinbtn.dc6",
               "BtnGold.dc6");
    CloseHit = ReadHitArea(Host, InventorySection, "Btn_Close_Hit");
    GoldHit = ReadHitArea(Host, InventorySection, "Btn_Money_Hit");
}

void InventoryPage::PlaceSlots(const TableRow& row) {
    SetHold(true);
    const TablePart& lArm = row.Part(PartKind::lArm);
    const TablePart& rArm = row.Part(PartKind::rArm);
    for (LayoutMode mode : {LayoutMode::m640e, LayoutMode::m800e}) {
        // Tabs get positions only in modes m640e and m800e, anchored at each arm part's left and
        // bottom edges: tab 0 at the left arm, tab 1 at the right.
        WeaponTabs[0].SetPosition(mode, lArm.Left, lArm.Bottom);
        WeaponTabs[1].SetPosition(mode, rArm.Left, rArm.Bottom);
    }
    // The bands are rebuilt from the row on each call, so they follow the arm parts when these
    // move.
    LArmTabBand = BandAbove(lArm, TabBandHeight);
    RArmTabBand = BandAbove(rArm, TabBandHeight);
    int32_t dx = 0;
    int32_t dy = 0;
    // The classic game uses no offset. The expansion uses offsets 0 and 1 for the first weapon set
    // and 2 and 3 for the second: with offsets {1, 2, 3, 4} and the second set, dx is 3 and dy is
    // 4.
    if (!Classic) {
        dx = PressOffset[SecondWeaponSet ? 2 : 0];
        dy = PressOffset[SecondWeaponSet ? 3 : 1];
    }
    PlaceSlotPictures(SlotBackgrounds, InventorySlotPictures, row, dx, dy);
    SetHold(false);
}

void InventoryPage::Draw() {
    Hide(WeaponTabs);
    ShowPanelForVersion(ClassicPanel, ExpansionPanel, Classic);
    // Tabs show only in the expansion, with tabs not hidden and the second weapon set chosen.
    if (!Classic && !HideTabs && SecondWeaponSet) Show(WeaponTabs);
    if (HideItemBackgrounds)
        Hide(SlotBackgrounds);
    else
        Show(SlotBackgrounds);
    ButtonPictures* const buttons[] = {&CloseButton, &GoldButton};
    HideButtonPictures(buttons);
    if (!HideButtons) {
        ShowButton(CloseButton, ClosePressed);
        ShowButton(GoldButton, GoldPressed);
    }
}

bool InventoryPage::Click(int x, int y) {
    // With buttons hidden the page ignores every click, even on the tab bands.
    if (HideButtons) return false;
    bool changed = ToggleOnHit(CloseHit, LowRes, x, y, ClosePressed);
    changed |= ToggleOnHit(GoldHit, LowRes, x, y, GoldPressed);
    // In the classic game, or with both slot pictures and tabs hidden, the bands do not switch the
    // weapon set. The bands are plain screen rectangles and do not depend on the resolution,
    // unlike the button areas. A point inside both bands flips the set only once.
    if (Classic || (HideItemBackgrounds && HideTabs)) return changed;
    if (LArmTabBand.Contains(x, y) || RArmTabBand.Contains(x, y)) {
        SecondWeaponSet = !SecondWeaponSet;
        changed = true;
    }
    return changed;
}

std::optional<ShownPanel> InventoryPage::MainPanel() const {
    // The panel returned is the set that Draw shows for the same Classic flag.
    if (Classic) return ShownPanel{ClassicPanel, InventoryClassicGraphic};
    return ShownPanel{ExpansionPanel, InventoryExpansionGraphic};
}
