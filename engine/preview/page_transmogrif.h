#pragma once

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// The transmogrify box with its transmogrify and cancel buttons. Layout from [Transmogrif].
class TPage_Transmogrif : public TPage {
public:
    explicit TPage_Transmogrif(TPage_Main& main);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;

    TPanelPieces Panel;
    TButtonPictures TransmogrifyButton;
    TButtonPictures CancelButton;
    THitArea TransmogrifyHit = {};
    THitArea CancelHit = {};
    bool TransmogrifyPressed = false;
    bool CancelPressed = false;
};
