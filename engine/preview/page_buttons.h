#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/preview/layout_values.h"
#include "graphics/byte_map.h"

class PageHost;

// The pieces the left-hand panel pages share: four panel pieces and buttons made of an up
// and a pressed picture with a click area per resolution.

using PanelPieces = std::array<PlacedFrame, 4>;
using ButtonPictures = std::array<PlacedFrame, 2>; // up, pressed

// Shows the classic pieces in a classic game and the expansion pieces otherwise, hiding
// the other set.
void ShowPanelForVersion(PanelPieces& classic, PanelPieces& expansion, bool isClassic);

// Frames 0..3 of the section's Panel graphic, placed by Position_0..3 with Origin.
void LoadLeftPanel(PageHost& host, PanelPieces& pieces, std::string_view section,
                   std::string_view gameFile, std::string_view builtIn);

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
