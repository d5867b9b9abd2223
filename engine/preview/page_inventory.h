#pragma once

#include <array>
#include <cstdint>

#include "engine/preview/layout_values.h"
#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// The character panel of the seven classes: classic or expansion art, the weapon-swap
// tabs, a background picture in each of the ten equipment slots (placed at the selected
// row's slot rectangles), and the close and gold buttons. Layout from [Inventory].
class InventoryPage : public PreviewPage {
public:
    explicit InventoryPage(PageHost& host);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;
    std::optional<ShownPanel> MainPanel() const override;
    // Places the weapon tabs and slot backgrounds at the row's slots and computes the
    // click bands above the two weapon slots.
    void PlaceSlots(const TableRow& row) override;

    PanelPieces ClassicPanel;
    PanelPieces ExpansionPanel;
    std::array<PlacedFrame, 2> WeaponTabs;
    std::array<PlacedFrame, 10> SlotBackgrounds;
    ButtonPictures CloseButton;
    ButtonPictures GoldButton;
    HitArea CloseHit = {};
    HitArea GoldHit = {};
    HitRect LArmTabBand;
    HitRect RArmTabBand;
    bool ClosePressed = false;
    bool GoldPressed = false;
    bool SecondWeaponSet = false;
    int32_t TabBandHeight = 20;
    // x and y with the first weapon set, x and y with the second.
    std::array<int32_t, 4> PressOffset = {};
};
