#pragma once

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// The trade panel with its up, down and cancel buttons; both trade rows share it and its
// button states. Layout from [Trade].
class TradePage : public PreviewPage {
public:
    explicit TradePage(PageHost& host);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;
    std::optional<ShownPanel> MainPanel() const override;

    PanelPieces Panel;
    ButtonPictures UpButton;
    ButtonPictures DownButton;
    ButtonPictures CancelButton;
    HitArea UpHit = {};
    HitArea DownHit = {};
    HitArea CancelHit = {};
    bool UpPressed = false;
    bool DownPressed = false;
    bool CancelPressed = false;
};
