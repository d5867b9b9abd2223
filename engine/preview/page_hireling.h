#pragma once

#include <array>

#include "engine/preview/page.h"
#include "engine/preview/page_buttons.h"

// The hireling's inventory: its art, four equipment-slot pictures placed at the selected
// row's slot rectangles, and the close button. Layout from [Hiraling].
class HirelingPage : public PreviewPage {
public:
    explicit HirelingPage(PageHost& host);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;
    std::optional<ShownPanel> MainPanel() const override;
    // Anchors slot picture k at the bottom-left corner of its part in all four modes.
    void PlaceSlots(const TableRow& row) override;

    PanelPieces Panel;
    std::array<PlacedFrame, 4> SlotBackgrounds; // right weapon, left weapon, head, torso
    ButtonPictures CloseButton;
    HitArea CloseHit = {};
    bool ClosePressed = false;
};
