#pragma once

#include <cstdint>

#include "engine/document/inventory_table.h"
#include "engine/panel_art/panel_layout.h"
#include "graphics/bitmap32.h"

// The table's marks over a panel picture: for painting in another program and for the
// editor's overlays.
constexpr uint32_t PanelGuideColor = 0xFFFF0000;
constexpr uint32_t PanelFrameBoxColor = 0xFF00FFFF;

// The row with every part moved from the game screen into the panel picture.
TableRow RowInPanel(const TableRow& row, const PanelLayout& layout);

// The row's grid cells and the frames of its used slots, drawn in color on a transparent
// picture of the panel's size as the preview's overlay draws them.
Bitmap32 PanelGuides(const TableRow& row, const PanelLayout& layout,
                     uint32_t color = PanelGuideColor);

// The outline of each placed frame's box.
void DrawFrameBoxes(Bitmap32& picture, const PanelLayout& layout, uint32_t color);
