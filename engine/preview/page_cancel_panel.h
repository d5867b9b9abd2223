#pragma once

#include <string_view>

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// Where a left-hand panel with a single cancel button finds its art.
struct PanelArt {
    std::string_view Section;
    std::string_view GameFile;
    std::string_view BuiltIn;
};

// A left-hand panel whose only button is cancel (the guild vault and the trophy case).
class CancelPanelPage : public PreviewPage {
public:
    CancelPanelPage(PageHost& host, const PanelArt& art);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;

    PanelPieces Panel;
    ButtonPictures CancelButton;
    HitArea CancelHit = {};
    bool CancelPressed = false;

private:
    PanelArt art_;
};
