#pragma once

#include <array>
#include <cstdint>

#include "engine/preview/layout_values.h"
#include "engine/preview/page.h"

// The bottom control bar, drawn for every row: the bar art of the current resolution, the
// life and mana orbs with their glow, the run button, the level-up and help buttons with
// their sockets, the two skill icons and the pop-up belt. Clicks cycle the buttons and open
// and close the belt. Layout from [Bar].
class BarPage : public PreviewPage {
public:
    explicit BarPage(PageHost& host);

    void LoadLayout() override;
    void Draw() override;
    bool Click(int x, int y) override;
    // The orbs paint at most level lines, counted from their bottom line.
    void SetOrbLevel(int32_t level);

    using LevelButton = std::array<PlacedFrame, 3>;

    std::array<PlacedFrame, 5> Bar640;
    std::array<PlacedFrame, 6> Bar800;
    // Life, mana, poisoned life, alternate mana.
    std::array<PlacedFrame, 4> Orbs;
    std::array<PlacedFrame, 2> Overlays;
    std::array<PlacedFrame, 4> RunButton;
    LevelButton LeftLevelButton;
    LevelButton RightLevelButton;
    LevelButton HelpButton;
    PlacedFrame LeftSocket;
    PlacedFrame RightSocket;
    PlacedFrame HelpSocket;
    PlacedFrame LeftSkill;
    PlacedFrame RightSkill;
    std::array<PlacedFrame, 3> BeltRows; // bottom row first
    HitArea RunHit = {};
    HitArea LeftLevelHit = {};
    HitArea RightLevelHit = {};
    HitArea HelpHit = {};
    HitArea BeltHit = {};
    int32_t RunState = 0;
    int32_t LeftLevelState = 2;
    int32_t RightLevelState = 2;
    int32_t HelpState = 2;
    bool BeltOpen = false;
    uint8_t BeltPages = 1;
    int32_t OrbGap = 80;
    bool Poisoned = false;
    bool AltMana = false;
    // The selected row is a left-hand panel, or one of the seven character classes; the
    // engine's selection holds both, so they never go stale.
    bool LeftPanelOpen() const;
    bool CharacterPanelOpen() const;

private:
    void LoadLevelButtons();
    void DrawLevelButtons();
};
