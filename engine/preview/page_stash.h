#pragma once

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// The bank and the big bank: the classic bank art or the expansion stash art by game
// version, with the gold and cancel buttons, whose click areas also follow the game
// version. Layout from [Stash].
class StashPage : public PreviewPage {
public:
    explicit StashPage(PageHost& host);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;
    std::optional<ShownPanel> MainPanel() const override;

    PanelPieces ClassicPanel;
    PanelPieces ExpansionPanel;
    ButtonPictures GoldButton;
    ButtonPictures CancelButton;
    HitArea GoldHitC = {};
    HitArea CancelHitC = {};
    HitArea GoldHitE = {};
    HitArea CancelHitE = {};
    bool GoldPressed = false;
    bool CancelPressed = false;
};
