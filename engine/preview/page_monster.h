#pragma once

#include <array>
#include <cstdint>

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// The merchant panel: its art, the buy, sell, repair and repair-all buttons and the four
// trade tabs, one of them selected. Layout from [Buysell].
class MonsterPage : public PreviewPage {
public:
    explicit MonsterPage(PageHost& host);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;
    std::optional<ShownPanel> MainPanel() const override;

    PanelPieces Panel;
    ButtonPictures BuyButton;
    ButtonPictures SellButton;
    ButtonPictures RepairButton;
    ButtonPictures RepairAllButton;
    // Sprite k is frame k of the tab graphic: 0..3 draw a selected tab, 4..7 the others.
    std::array<PlacedFrame, 8> Tabs;
    HitArea BuyHit = {};
    HitArea SellHit = {};
    HitArea RepairHit = {};
    HitArea RepairAllHit = {};
    // Click areas of tabs 0..3.
    HitAreaArray TabHits = {};
    bool BuyPressed = false;
    bool SellPressed = false;
    bool RepairPressed = false;
    bool RepairAllPressed = false;
    uint8_t SelectedTab = 0;
};
