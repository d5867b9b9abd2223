/*
 * Shows the hireling panel in the preview: its panel picture, four slot backgrounds and a close
 * button. The constructor registers the three sprite sets with the base page, and LoadLayout fills
 * them from keys of the "Hiraling" section. PlaceSlots moves each slot background to the anchor
 * part of a table row. Draw shows or hides the sets by the view flags, and Click flips
 * ClosePressed, which Draw reads to show the button pressed or raised.
 */
#include "engine/page_hiraling.h"

#include <string>

#include "engine/inventory_table.h"
#include "engine/sprite_loader.h"

namespace {

constexpr const char* Section = "Hiraling";

// Slot picture k: its graphic, frame and the part whose rectangle anchors it.
struct SlotPicture {
    const char* FileKey;
    const char* GameFile;
    const char* BuiltIn;
    int Frame;
    PartKind Part;
};

// Entry k supplies the Imgs_Pos_k and Imgs_Org_k keys; the two arm entries share one graphic and
// frame and differ only in the part that anchors them.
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
    for (int k = 0; k < 4; ++k) {
        const SlotPicture& picture = SlotPictures[k];
        std::string index = std::to_string(k);
        LoadSprite(Main, SlotBackgrounds[k], Section, true, true, picture.Frame, picture.GameFile,
                   picture.BuiltIn, "Imgs_Pos_" + index, picture.FileKey, "Imgs_Org_" + index);
    }
    LoadButton(Main, CloseButton, Section, "Btn_Close", 10, "buysellbtn.dc6", "Btn.dc6");
    CloseHit = ReadHitArea(Main, Section, "Btn_Close_Hit");
}

void TPage_Hiraling::PlaceSlots(const TableRow& row) {
    SetHold(true);
    for (int k = 0; k < 4; ++k) {
        const TablePart& slot = row.Part(SlotPictures[k].Part);
        for (int mode = 0; mode < 4; ++mode)
            SlotBackgrounds[k].SetPosition(mode, slot.Left, slot.Bottom);
    }
    SetHold(false);
}

void TPage_Hiraling::Draw() {
    Show(Panel);
    if (HideItemBackgrounds)
        Hide(SlotBackgrounds);
    else
        Show(SlotBackgrounds);
    TButtonPictures* const buttons[] = {&CloseButton};
    // The close button's pictures are hidden first and shown again only while buttons are not
    // hidden, in the state ClosePressed gives.
    HideButtonPictures(buttons);
    if (!HideButtons) ShowButton(CloseButton, ClosePressed);
}

bool TPage_Hiraling::Click(int x, int y) {
    // With buttons hidden the short-circuit skips ToggleOnHit, so a click cannot change
    // ClosePressed.
    return !HideButtons && ToggleOnHit(CloseHit, LowRes, x, y, ClosePressed);
}
