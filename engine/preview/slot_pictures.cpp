/*
 * Loads and places a page's slot pictures. LoadSlotPictures reads sprite k from picture k with its
 * Imgs_Pos_k and Imgs_Org_k keys. PlaceSlotPictures later moves each sprite to the corner of its
 * table part. Both stop at the shorter of the two spans.
 */
#include "engine/preview/slot_pictures.h"

#include <string>

#include "engine/document/saturate.h"
#include "engine/preview/sprite_loader.h"

void LoadSlotPictures(PageHost& host, std::span<PlacedFrame> sprites, std::string_view section,
                      std::span<const SlotPicture> pictures) {
    // Sprites beyond the picture list are left untouched, and so are pictures beyond the sprite
    // list.
    for (std::size_t k = 0; k < pictures.size() && k < sprites.size(); ++k) {
        const SlotPicture& picture = pictures[k];
        std::string index = std::to_string(k);
        // Only the first origin listed under Imgs_Org_k is used.
        LoadSprite(host, sprites[k], section, true, true, picture.Frame, picture.GameFile,
                   picture.BuiltIn, "Imgs_Pos_" + index, picture.FileKey, "Imgs_Org_" + index);
    }
}

void PlaceSlotPictures(std::span<PlacedFrame> sprites, std::span<const SlotPicture> pictures,
                       const TableRow& row, int32_t weaponDx, int32_t weaponDy) {
    for (std::size_t k = 0; k < pictures.size() && k < sprites.size(); ++k) {
        const TablePart& slot = row.Part(pictures[k].Part);
        bool weapon = pictures[k].Part == PartKind::rArm || pictures[k].Part == PartKind::lArm;
        // The addition is done in 64 bits and then saturated. For example, a Left of INT32_MAX
        // plus a weaponDx of 5 stays INT32_MAX instead of wrapping.
        int32_t x = SaturateToInt32(int64_t(slot.Left) + (weapon ? weaponDx : 0));
        int32_t y = SaturateToInt32(int64_t(slot.Bottom) + (weapon ? weaponDy : 0));
        // The same position is written for every layout mode, so no mode keeps an earlier
        // placement.
        for (LayoutMode mode : AllLayoutModes)
            sprites[k].SetPosition(mode, x, y);
    }
}
