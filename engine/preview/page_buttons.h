#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/preview/layout_values.h"
#include "engine/preview/panel_graphic.h"
#include "graphics/byte_map.h"

class PageHost;

// The pieces the left-hand panel pages share: four panel pieces and buttons made of an up
// and a pressed picture with a click area per resolution.

using PanelPieces = std::array<PlacedFrame, 4>;
using ButtonPictures = std::array<PlacedFrame, 2>; // up, pressed

// Shows the classic pieces in a classic game and the expansion pieces otherwise, hiding
// the other set.
void ShowPanelForVersion(PanelPieces& classic, PanelPieces& expansion, bool isClassic);

// The four frames of graphic from its first placed frame on, each placed by its position
// key with the graphic's origins.
void LoadPanel(PageHost& host, PanelPieces& pieces, const PanelGraphic& graphic);

// Frames upFrame and upFrame + 1 of name_File, both placed by the offsets of name_Offset
// with the first code of name_Origin.
void LoadButton(PageHost& host, ButtonPictures& button, std::string_view section,
                std::string_view name, int upFrame, std::string_view gameFile,
                std::string_view builtIn);

HitArea ReadHitArea(PageHost& host, std::string_view section, std::string_view key);

// Hides every picture of the buttons, so a picture no longer chosen is not repainted by a
// later change of mode.
void HideButtonPictures(std::span<ButtonPictures* const> buttons);

// Shows the pressed picture when pressed, the up picture otherwise.
void ShowButton(ButtonPictures& button, bool pressed);

// Toggles pressed when (x, y) lies in the area of the current resolution.
bool ToggleOnHit(const HitArea& area, bool lowRes, int x, int y, bool& pressed);
