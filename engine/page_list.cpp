/*
 * Creates the inventory preview page and destroys pages in reverse index order.
 */
#include "engine/page_inventory.h"
#include "engine/page_main.h"

PageSet::PageSet(TPage_Main& main) {
    Items[int(PageId::Inventory)] = std::make_unique<TPage_Inventory>(main);
}

PageSet::~PageSet() {
    for (int i = PageCount - 1; i >= 0; --i)
        Items[i].reset();
}
