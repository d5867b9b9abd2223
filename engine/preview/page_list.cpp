/*
 * Builds one page object for each page kind into the Items slot indexed by its PageId, all sharing
 * the same host, and releases them from the highest index down. Slots the constructor does not
 * fill stay empty.
 */
#include "engine/preview/page_bar.h"
#include "engine/preview/page_border.h"
#include "engine/preview/page_hireling.h"
#include "engine/preview/page_host.h"
#include "engine/preview/page_inventory.h"
#include "engine/preview/page_monster.h"
#include "engine/preview/page_stash.h"
#include "engine/preview/page_trade.h"
#include "engine/preview/page_transmogrify.h"
#include "engine/preview/page_trophy.h"
#include "engine/preview/page_vault.h"

// Each page is stored at the integer value of its PageId, so later look-ups by id find it without
// a search.
PageSet::PageSet(PageHost& host) {
    Items[int(PageId::Border)] = std::make_unique<BorderPage>(host);
    Items[int(PageId::Inventory)] = std::make_unique<InventoryPage>(host);
    Items[int(PageId::Monster)] = std::make_unique<MonsterPage>(host);
    Items[int(PageId::Trade)] = std::make_unique<TradePage>(host);
    Items[int(PageId::Transmogrif)] = std::make_unique<TransmogrifyPage>(host);
    Items[int(PageId::Trophy)] = std::make_unique<TrophyPage>(host);
    Items[int(PageId::Vault)] = std::make_unique<VaultPage>(host);
    Items[int(PageId::Stash)] = std::make_unique<StashPage>(host);
    Items[int(PageId::Hiraling)] = std::make_unique<HirelingPage>(host);
    Items[int(PageId::Bar)] = std::make_unique<BarPage>(host);
}

// Pages are reset one by one from index PageCount - 1 down to 0. Resetting an empty slot does
// nothing.
PageSet::~PageSet() {
    for (int i = PageCount - 1; i >= 0; --i)
        Items[i].reset();
}
