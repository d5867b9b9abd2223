#pragma once

#include <span>
#include <string_view>

#include "graphics/byte_map.h"

// Where a page finds its panel's main sprite: the layout section and the keys that name its
// file, positions and origins, the game file in the working directory, the compiled-in copy,
// and the first of the four frames the layout places.
struct PanelGraphic {
    std::string_view Section;
    std::string_view GameFile;
    std::string_view BuiltIn;
    std::string_view FileKey = "Panel";
    std::string_view PositionPrefix = "Position_";
    std::string_view OriginKey = "Origin";
    int FirstFrame = 0;
};

// The panel sprite a page shows in its game version: the pieces the layout placed and the
// graphic they were loaded from.
struct ShownPanel {
    std::span<const PlacedFrame> Pieces;
    PanelGraphic Graphic;
};
