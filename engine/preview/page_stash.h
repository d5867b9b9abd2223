#pragma once

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// The bank and the big bank: the classic bank art or the expansion stash art by game
// version, with the gold and cancel buttons, whose click areas also follow the game
// version. Layout from [Stash].
class TPage_Stash : public TPage {
public:
    explicit TPage_Stash(TPage_Main& main);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;

    TPanelPieces ClassicPanel;
    TPanelPieces ExpansionPanel;
    TButtonPictures GoldButton;
    TButtonPictures CancelButton;
    THitArea GoldHitC = {};
    THitArea CancelHitC = {};
    THitArea GoldHitE = {};
    THitArea CancelHitE = {};
    bool GoldPressed = false;
    bool CancelPressed = false;
};
