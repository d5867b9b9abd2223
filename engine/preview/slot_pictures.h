#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/document/inventory_table.h"
#include "graphics/byte_map.h"

class PageHost;

// Slot picture k of a page: its graphic, frame and the part whose rectangle anchors it.
struct SlotPicture {
    const char* FileKey;
    const char* GameFile;
    const char* BuiltIn;
    int Frame;
    PartKind Part;
};

// Fills sprite k from picture k, placed by the section's Imgs_Pos_k with origin Imgs_Org_k.
void LoadSlotPictures(PageHost& host, std::span<PlacedFrame> sprites, std::string_view section,
                      std::span<const SlotPicture> pictures);

// Puts sprite k at the bottom-left corner of its part in every mode; the weapon pictures
// move further by (weaponDx, weaponDy).
void PlaceSlotPictures(std::span<PlacedFrame> sprites, std::span<const SlotPicture> pictures,
                       const TableRow& row, int32_t weaponDx = 0, int32_t weaponDy = 0);
