/*
 * Builds the hireling page from the [Hiraling] section: a four-piece panel loaded from one fixed
 * graphic, four equipment-slot pictures and a close button. The constructor registers the three
 * groups. LoadLayout fills them, PlaceSlots anchors the slot pictures at the selected row's parts,
 * Draw shows the panel and whatever the hiding options allow, and Click toggles the close button.
 * MainPanel returns the panel together with the graphic it was loaded from.
 */
#include "engine/preview/page_hireling.h"

#include "engine/preview/slot_pictures.h"

namespace {

constexpr const char* HirelingSection = "Hiraling";
constexpr PanelGraphic Graphic{HirelingSection, "NpcInv.dc6", "NPC.dc6"};

constexpr std::array<SlotPicture, 4> HirelingSlotPictures = {{
    {"Imgs_File_Weapon", "inv_weapons.dc6", "Inv2x3w.dc6", 0, PartKind::rArm},
    {"Imgs_File_Weapon", "inv_weapons.dc6", "Inv2x3w.dc6", 0, PartKind::lArm},
    {"Imgs_File_HlmGlv", "inv_helm_glove.dc6", "Inv2x2.dc6", 1, PartKind::head},
    {"Imgs_File_Armor", "inv_armor.dc6", "Inv2x3a.dc6", 0, PartKind::torso},
}};

} // namespace

HirelingPage::HirelingPage(PageHost& host)
    : PreviewPage(host), Panel(MakeSprites<4>()), SlotBackgrounds(MakeSprites<4>()),
      CloseButton(MakeSprites<2>()) {
    Register(Panel);
    Register(SlotBackgrounds);
    Register(CloseButton);
}

void HirelingPage::LoadLayout() {
    LoadPanel(Host, Panel, Graphic);
    LoadSlotPictures(Host, SlotBackgrounds, HirelingSection, HirelingSlotPictures);
    LoadButton(Host, CloseButton, HirelingSection, "Btn_Close", 10, "buysellbtn.dc6", "Btn.dc6");
    CloseHit = ReadHitArea(Host, HirelingSection, "Btn_Close_Hit");
}

void HirelingPage::PlaceSlots(const TableRow& row) {
    // Every registered sprite is held while the slot pictures move, and the hold is released only
    // once all four are placed.
    SetHold(true);
    PlaceSlotPictures(SlotBackgrounds, HirelingSlotPictures, row);
    SetHold(false);
}

void HirelingPage::Draw() {
    Show(Panel);
    if (HideItemBackgrounds)
        Hide(SlotBackgrounds);
    else
        Show(SlotBackgrounds);
    // Both close-button pictures are hidden on every Draw, so hiding the buttons also removes
    // whichever picture showed before.
    ButtonPictures* const buttons[] = {&CloseButton};
    HideButtonPictures(buttons);
    if (!HideButtons) ShowButton(CloseButton, ClosePressed);
}

bool HirelingPage::Click(int x, int y) {
    // While buttons are hidden, clicks change nothing.
    return !HideButtons && ToggleOnHit(CloseHit, LowRes, x, y, ClosePressed);
}

std::optional<ShownPanel> HirelingPage::MainPanel() const {
    return ShownPanel{Panel, Graphic};
}
