#pragma once

#include "resources/artgen/canvas.h"
#include "resources/artgen/sprite.h"

#include <vector>

// Every built-in DC6 graphic, grouped by the part of the game screen it belongs to.
std::vector<Sprite> PanelSprites();  // the eight left panels and both character panels
std::vector<Sprite> ButtonSprites(); // buttons, tabs, run, level and socket pictures
std::vector<Sprite> SlotSprites();   // empty-slot pictures and the weapon-swap frame
std::vector<Sprite> BarSprites();    // control bars, orbs, glints, skills and belt
std::vector<Sprite> BorderSprites(); // the 800x600 screen border

// Splits a picture into frames along the given rectangles, in order.
std::vector<SpriteFrame> CutFrames(const Canvas& picture, const std::vector<Rect>& pieces);
