#include "engine/preview/page.h"

#include "engine/document/constants.h"
#include "engine/preview/page_main.h"

PageId PageOfRow(int row) {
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

bool TPage::Click(int, int) {
    return false;
}

void TPage::PlaceSlots(const TableRow&) {}

void TPage::SetLowRes(bool value) {
    LowRes = value;
    for (TMyByteMap* sprite : sprites_)
        sprite->SetLowRes(value);
}

void TPage::SetClassic(bool value) {
    Classic = value;
    for (TMyByteMap* sprite : sprites_)
        sprite->SetClassic(value);
}

void TPage::SetHold(bool value) {
    Hold = value;
    for (TMyByteMap* sprite : sprites_)
        sprite->Hold = value;
}

TMyByteMap TPage::MakeSprite() const {
    return TMyByteMap(&Main.Preview.PanelSurface, Main.Palette, &Main.Preview.PanelPainted);
}

void TPage::Register(std::span<TMyByteMap> sprites) {
    for (TMyByteMap& sprite : sprites)
        Register(sprite);
}

void TPage::Hide(std::span<TMyByteMap> sprites) {
    for (TMyByteMap& sprite : sprites)
        sprite.SetVisible(false);
}

void TPage::Show(std::span<TMyByteMap> sprites) {
    for (TMyByteMap& sprite : sprites)
        sprite.SetVisible(true);
}
