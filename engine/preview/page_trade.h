#pragma once

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// The trade panel with its up, down and cancel buttons; both trade rows share it and its
// button states. Layout from [Trade].
class TPage_Trade : public TPage {
public:
    explicit TPage_Trade(TPage_Main& main);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;

    TPanelPieces Panel;
    TButtonPictures UpButton;
    TButtonPictures DownButton;
    TButtonPictures CancelButton;
    THitArea UpHit = {};
    THitArea DownHit = {};
    THitArea CancelHit = {};
    bool UpPressed = false;
    bool DownPressed = false;
    bool CancelPressed = false;
};
