#pragma once

#include <array>
#include <cstdint>

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// The merchant panel: its art, the buy, sell, repair and repair-all buttons and the four
// trade tabs, one of them selected. Layout from [Buysell].
class TPage_Monster : public TPage {
public:
    explicit TPage_Monster(TPage_Main& main);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;

    TPanelPieces Panel;
    TButtonPictures BuyButton;
    TButtonPictures SellButton;
    TButtonPictures RepairButton;
    TButtonPictures RepairAllButton;
    // Sprite k is frame k of the tab graphic: 0..3 draw a selected tab, 4..7 the others.
    std::array<TMyByteMap, 8> Tabs;
    THitArea BuyHit = {};
    THitArea SellHit = {};
    THitArea RepairHit = {};
    THitArea RepairAllHit = {};
    // Click areas of tabs 0..3.
    THitAreaArray TabHits = {};
    bool BuyPressed = false;
    bool SellPressed = false;
    bool RepairPressed = false;
    bool RepairAllPressed = false;
    uint8_t SelectedTab = 0;
};
