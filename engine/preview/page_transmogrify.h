#pragma once

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// The transmogrify box with its transmogrify and cancel buttons. Layout from [Transmogrif].
class TransmogrifyPage : public PreviewPage {
public:
    explicit TransmogrifyPage(PageHost& host);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;
    std::optional<ShownPanel> MainPanel() const override;

    PanelPieces Panel;
    ButtonPictures TransmogrifyButton;
    ButtonPictures CancelButton;
    HitArea TransmogrifyHit = {};
    HitArea CancelHit = {};
    bool TransmogrifyPressed = false;
    bool CancelPressed = false;
};
