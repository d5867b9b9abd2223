#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/panel_art/indexed_picture.h"
#include "engine/panel_art/panel_layout.h"
#include "graphics/dc6_decoder.h"
#include "graphics/palette.h"

class EditorCore;

// The art of the panel the preview shows: its main sprite, where it came from and where Save
// puts it, the frames the layout places and the picture they make.
struct PanelArt {
    // The sprite's file; empty for the compiled-in art.
    std::string SourceFile;
    // The compiled-in art's name ("Trade2.dc6").
    std::string BuiltInName;
    // The sprite's own file, or for the compiled-in art the game file's name in the working
    // directory.
    std::string SaveFile;
    // Every frame in indices of the palette in use.
    Dc6Decoder Sprite;
    PanelLayout Layout;
    // The placed frames composed.
    IndexedPicture Picture;

    // The file, or "the built-in NAME".
    std::string SourceName() const;
    // The sprite file with its placed frames cut from picture (the panel picture's size) and
    // every other frame as it was.
    std::vector<uint8_t> SpriteBytes(const IndexedPicture& picture) const;
};

// Why there is no panel art: its sprite cannot be read or is damaged, or the page or its
// layout has none to offer. Empty when the art loaded.
struct PanelArtProblem {
    std::string Text;
    bool InSprite = false;
    bool operator==(const PanelArtProblem&) const = default;
};

// Loads the art of the panel the engine shows: its selected row's page in the preview's
// resolution and game. Compiled-in art has its indices mapped into inUse as the preview
// maps them. art is filled only when the problem is empty.
PanelArtProblem LoadPanelArt(EditorCore& engine, const Palette& inUse, PanelArt& art);
