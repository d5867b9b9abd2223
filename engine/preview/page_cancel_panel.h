#pragma once

#include <string_view>

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// Where a left-hand panel with a single cancel button finds its art.
struct TPanelArt {
    std::string_view Section;
    std::string_view GameFile;
    std::string_view BuiltIn;
};

// A left-hand panel whose only button is cancel (the guild vault and the trophy case).
class TPage_CancelPanel : public TPage {
public:
    TPage_CancelPanel(TPage_Main& main, const TPanelArt& art);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;

    TPanelPieces Panel;
    TButtonPictures CancelButton;
    THitArea CancelHit = {};
    bool CancelPressed = false;

private:
    TPanelArt art_;
};
