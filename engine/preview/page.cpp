/*
 * Maps a table row to the page that draws it, and gives the base page its default behaviour: a
 * page with nothing to click, no slots to place or no panel art inherits the do-nothing versions
 * here. Each view-flag setter stores the flag and then pushes it into the sprites registered so
 * far, so a sprite registered later does not get that value from this call. MakeSprite binds every
 * new sprite to the host's panel surface, game palette and painted map, so all pages paint onto
 * one shared surface.
 */
#include "engine/preview/page.h"

#include "engine/document/constants.h"
#include "engine/preview/page_host.h"

PageId PageOfRow(int row) {
    // Pages repeat every 16 rows: row 21 gives 21 % 16 = 5, the monster page. Rows 0..4, 14 and 15
    // of each block go to the inventory page. So do rows at or past RowCount and negative rows,
    // whose remainder is never one of the cases.
    switch (row < RowCount ? row % 16 : 0) {
    case 5:
        return PageId::Monster;
    case 6:
    case 7:
        return PageId::Trade;
    case 8:
    case 12:
        return PageId::Stash;
    case 9:
        return PageId::Transmogrif;
    case 10:
        return PageId::Vault;
    case 11:
        return PageId::Trophy;
    case 13:
        return PageId::Hiraling;
    default:
        return PageId::Inventory;
    }
}

// No state to change, so every click reports no change.
bool PreviewPage::Click(int, int) {
    return false;
}

void PreviewPage::PlaceSlots(const TableRow&) {}

std::optional<ShownPanel> PreviewPage::MainPanel() const {
    return std::nullopt;
}

void PreviewPage::SetLowRes(bool value) {
    LowRes = value;
    // Only registered sprites are reached, so a sprite never passed to Register keeps its old
    // flag.
    for (PlacedFrame* sprite : sprites_)
        sprite->SetLowRes(value);
}

void PreviewPage::SetClassic(bool value) {
    Classic = value;
    for (PlacedFrame* sprite : sprites_)
        sprite->SetClassic(value);
}

void PreviewPage::SetHold(bool value) {
    Hold = value;
    for (PlacedFrame* sprite : sprites_)
        sprite->Hold = value;
}

PlacedFrame PreviewPage::MakeSprite() const {
    return PlacedFrame(&Host.Layers().PanelSurface, Host.GamePalette(),
                       &Host.Layers().PanelPainted);
}

void PreviewPage::Register(std::span<PlacedFrame> sprites) {
    for (PlacedFrame& sprite : sprites)
        Register(sprite);
}

void PreviewPage::Hide(std::span<PlacedFrame> sprites) {
    for (PlacedFrame& sprite : sprites)
        sprite.SetVisible(false);
}

void PreviewPage::Show(std::span<PlacedFrame> sprites) {
    for (PlacedFrame& sprite : sprites)
        sprite.SetVisible(true);
}
