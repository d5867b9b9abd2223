#pragma once

#include <string>

#include "engine/border/border_colors.h"
#include "engine/panel_art/indexed_picture.h"
#include "engine/panel_art/panel_layout.h"

// Why a painted picture cannot become the panel, naming its size and the size the panel
// picture has; empty when the sizes agree.
std::string PanelSizeRefusal(int width, int height, const PanelLayout& layout);

// A painted picture of the panel's size in palette indices, read as the border editor reads
// its pictures: alpha 0 counts as black, black is transparent, and so is every colour whose
// nearest palette entry is index 0.
IndexedPicture ImportPanelPicture(const Bitmap32& painted, ColorMatcher& matcher);
