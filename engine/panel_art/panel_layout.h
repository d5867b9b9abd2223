#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/panel_art/indexed_picture.h"
#include "graphics/byte_map.h"
#include "graphics/dc6_decoder.h"
#include "graphics/pixel_bounds.h"
#include "graphics/point.h"

// Panel pictures larger than this are not panels: their frames are placed far apart.
constexpr int MaxPanelSide = 2048;

// One frame the layout places: its number in direction 0 of the sprite and its box in the
// panel picture.
struct PanelFrameBox {
    int Frame = 0;
    PixelBounds Box;
    bool operator==(const PanelFrameBox&) const = default;
};

// Where the placed frames of a panel sprite lie. The panel picture is their bounding box;
// its top-left corner lies at Origin on the game screen.
struct PanelLayout {
    Point Origin;
    int Width = 0;
    int Height = 0;
    std::vector<PanelFrameBox> Frames;
};

// The layout of the pieces a page placed in the mode it shows, piece k holding frame
// firstFrame + k of sprite. Pieces without a frame are left out. Returns why there is no
// layout (nothing placed, a frame whose size is not the sprite's, frames far apart); empty
// when layout was filled.
std::string LayOutPanel(std::span<const PlacedFrame> pieces, int firstFrame,
                        const Dc6Decoder& sprite, PanelLayout& layout);

// The placed frames of sprite painted where the layout puts them, later ones over earlier
// ones.
IndexedPicture ComposePanel(const Dc6Decoder& sprite, const PanelLayout& layout);

// Replaces each placed frame of sprite with its box of picture, transparent pixels
// transparent; every size, offset and other frame stays as it was.
void CutPanel(const IndexedPicture& picture, const PanelLayout& layout, Dc6Decoder& sprite);
