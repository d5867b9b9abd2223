#pragma once

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// A left-hand panel whose only button is cancel (the guild vault and the trophy case).
class CancelPanelPage : public PreviewPage {
public:
    CancelPanelPage(PageHost& host, const PanelGraphic& graphic);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;
    std::optional<ShownPanel> MainPanel() const override;

    PanelPieces Panel;
    ButtonPictures CancelButton;
    HitArea CancelHit = {};
    bool CancelPressed = false;

private:
    PanelGraphic graphic_;
};
