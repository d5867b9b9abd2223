/*
 * Builds an equipment page from the [Hiraling] section: four panel pieces, four slot pictures and
 * a close button. LoadLayout loads them all, PlaceSlots moves the slot pictures to the selected
 * row's parts, Draw shows the panel and whatever the hiding options allow, and Click toggles the
 * close button.
 */
#include "engine/preview/page_hiraling.h"

#include "engine/preview/slot_pictures.h"

namespace {

constexpr const char* Section = "Hiraling";

// Both weapon slots use the same file and frame; the entries are in the same order as
// SlotBackgrounds.
constexpr std::array<SlotPicture, 4> SlotPictures = {{
    {"Imgs_File_Weapon", "inv_weapons.dc6", "Inv2x3w.dc6", 0, PartKind::rArm},
    {"Imgs_File_Weapon", "inv_weapons.dc6", "Inv2x3w.dc6", 0, PartKind::lArm},
    {"Imgs_File_HlmGlv", "inv_helm_glove.dc6", "Inv2x2.dc6", 1, PartKind::head},
    {"Imgs_File_Armor", "inv_armor.dc6", "Inv2x3a.dc6", 0, PartKind::torso},
}};

} // namespace

TPage_Hiraling::TPage_Hiraling(TPage_Main& main)
    : TPage(main), Panel(MakeSprites<4>()), SlotBackgrounds(MakeSprites<4>()),
      CloseButton(MakeSprites<2>()) {
    Register(Panel);
    Register(SlotBackgrounds);
    Register(CloseButton);
}

void TPage_Hiraling::LoadLayout() {
    LoadLeftPanel(Main, Panel, Section, "NpcInv.dc6", "NPC.dc6");
    LoadSlotPictures(Main, SlotBackgrounds, Section, SlotPictures);
    LoadButton(Main, CloseButton, Section, "Btn_Close", 10, "buysellbtn.dc6", "Btn.dc6");
    CloseHit = ReadHitArea(Main, Section, "Btn_Close_Hit");
}

void TPage_Hiraling::PlaceSlots(const TableRow& row) {
    // The hold goes to every registered sprite, not only the slot pictures, before any of them
    // moves, and is released only after all four are placed.
    SetHold(true);
    PlaceSlotPictures(SlotBackgrounds, SlotPictures, row);
    SetHold(false);
}

void TPage_Hiraling::Draw() {
    Show(Panel);
    if (HideItemBackgrounds)
        Hide(SlotBackgrounds);
    else
        Show(SlotBackgrounds);
    TButtonPictures* const buttons[] = {&CloseButton};
    HideButtonPictures(buttons);
    if (!HideButtons) ShowButton(CloseButton, ClosePressed);
}

bool TPage_Hiraling::Click(int x, int y) {
    // No click registers while buttons are hidden.
    return !HideButtons && ToggleOnHit(CloseHit, LowRes, x, y, ClosePressed);
}
