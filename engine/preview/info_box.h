#pragma once

#include <cstdint>
#include <string_view>

#include "engine/document/inventory_table.h"
#include "engine/preview/text_hook.h"
#include "graphics/bitmap32.h"

constexpr int InfoBoxWidth = 40;
constexpr int InfoBoxHeight = 60;
// Near-black outline: pure black is the info layer's transparent colour.
constexpr uint32_t InfoOutlineColor = 0xFF080808;
constexpr uint32_t InfoTextColor = 0xFFFFFFFF;

// The text nine times around (x, y) in the outline colour, then once in white.
void DrawOutlinedText(ITextHook& hook, Bitmap32& surface, int x, int y, std::string_view text);

// Clears the box and writes the part's position and size: "X:", "Y:", "W:", "H:". A slot
// shows its Width and Height, main and grid the extent of their edges.
void DrawInfoText(ITextHook* hook, Bitmap32& box, const TablePart& part, bool isSlot);

// Top-left corner of the box beside the pointer, kept inside a screen of that size.
struct InfoPlace {
    int Left = 0;
    int Top = 0;
};
InfoPlace PlaceInfoBox(int x, int y, int screenWidth, int screenHeight);
