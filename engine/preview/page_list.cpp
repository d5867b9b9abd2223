#include "engine/preview/page_bar.h"
#include "engine/preview/page_border.h"
#include "engine/preview/page_hiraling.h"
#include "engine/preview/page_inventory.h"
#include "engine/preview/page_main.h"
#include "engine/preview/page_monster.h"
#include "engine/preview/page_stash.h"
#include "engine/preview/page_trade.h"
#include "engine/preview/page_transmogrif.h"
#include "engine/preview/page_trophy.h"
#include "engine/preview/page_vault.h"

PageSet::PageSet(TPage_Main& main) {
    Items[int(PageId::Border)] = std::make_unique<TPage_Border>(main);
    Items[int(PageId::Inventory)] = std::make_unique<TPage_Inventory>(main);
    Items[int(PageId::Monster)] = std::make_unique<TPage_Monster>(main);
    Items[int(PageId::Trade)] = std::make_unique<TPage_Trade>(main);
    Items[int(PageId::Transmogrif)] = std::make_unique<TPage_Transmogrif>(main);
    Items[int(PageId::Trophy)] = std::make_unique<TPage_Trophy>(main);
    Items[int(PageId::Vault)] = std::make_unique<TPage_Vault>(main);
    Items[int(PageId::Stash)] = std::make_unique<TPage_Stash>(main);
    Items[int(PageId::Hiraling)] = std::make_unique<TPage_Hiraling>(main);
    Items[int(PageId::Bar)] = std::make_unique<TPage_Bar>(main);
}

PageSet::~PageSet() {
    for (int i = PageCount - 1; i >= 0; --i)
        Items[i].reset();
}
