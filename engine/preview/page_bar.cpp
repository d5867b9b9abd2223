/*
 * Builds, loads, draws and clicks the bottom bar. The constructor makes and registers every sprite
 * group, and LoadLayout fills them from the [Bar] settings. Draw hides each group and then shows
 * the pictures that the state fields pick. Click only advances those state fields, so a change
 * shows at the next Draw. Which level and help buttons show also depends on the panel the host
 * reports as open and on the host's border mode, both read at each Draw.
 */
#include "engine/preview/page_bar.h"

#include <algorithm>
#include <string>

#include "engine/preview/page_host.h"
#include "engine/preview/sprite_loader.h"

namespace {

constexpr const char* BarSection = "Bar";

// Adds one to a cycling state, starting again at 0 past its last picture.
void Advance(int32_t& state, int32_t last) {
    // With last 3 the states run 0, 1, 2, 3, 0; a state already above last, such as 7, also
    // restarts at 0.
    state = state >= last ? 0 : state + 1;
}

// The state advances only when the point lies in the area for the current resolution, and the
// return value says whether it did.
bool AdvanceOnHit(const HitArea& area, bool lowRes, int x, int y, int32_t& state, int32_t last) {
    if (!HitAreaContains(area, lowRes, x, y)) return false;
    Advance(state, last);
    return true;
}

void ShowPicture(std::array<PlacedFrame, 3>& button, int32_t state) {
    // Clamping keeps any state on one of the three pictures: -1 shows picture 0 and 5 shows
    // picture 2.
    button[std::clamp(state, 0, 2)].SetVisible(true);
}

} // namespace

BarPage::BarPage(PageHost& host)
    : PreviewPage(host), Bar640(MakeSprites<5>()), Bar800(MakeSprites<6>()), Orbs(MakeSprites<4>()),
      Overlays(MakeSprites<2>()), RunButton(MakeSprites<4>()), LeftLevelButton(MakeSprites<3>()),
      RightLevelButton(MakeSprites<3>()), HelpButton(MakeSprites<3>()), LeftSocket(MakeSprite()),
      RightSocket(MakeSprite()), HelpSocket(MakeSprite()), LeftSkill(MakeSprite()),
      RightSkill(MakeSprite()), BeltRows(MakeSprites<3>()) {
    // The registration order here is the order Sprites() returns, and the order in which view
    // flags reach the sprites.
    Register(Bar640);
    Register(Bar800);
    Register(Orbs);
    Register(Overlays);
    Register(RunButton);
    Register(LeftLevelButton);
    Register(RightLevelButton);
    Register(HelpButton);
    for (PlacedFrame* single : {&LeftSocket, &RightSocket, &HelpSocket, &LeftSkill, &RightSkill})
        Register(*single);
    Register(BeltRows);
}

void BarPage::LoadLayout() {
    // The suffix C names the 640x480 bar and E the 800x600 bar, whatever the game.
    LoadSpriteFrames(Host, Bar640, BarSection, false, 0, 4, "ctrlpnl7.dc6", "BarC.dc6",
                     "PositionC_", "PanelC", "OriginC");
    LoadSpriteFrames(Host, Bar800, BarSection, false, 0, 5, "800ctrlpnl7.dc6", "BarE.dc6",
                     "PositionE_", "PanelE", "OriginE");
    // This reads the plain setting, default 80; SetOrbLevel later overwrites it with the level it
    // applies.
    OrbGap = Host.ReadSettingInt(BarSection, "OrbGap", 80);
    LoadSpriteFrames(Host, Orbs, BarSection, false, 0, 3, "hlthmana.dc6", "Orb.dc6", "PositionO_",
                     "Orbs", "OriginO");
    LoadSpriteFrames(Host, Overlays, BarSection, false, 0, 1, "overlap.dc6", "Overlay.dc6",
                     "PositionV_", "Overlays", "OriginV");
    // Each run picture takes the origin code at its own frame number.
    for (int f = 0; f < 4; ++f)
        LoadSprite(Host, RunButton[f], BarSection, false, false, f, "runbutton.dc6", "Run.dc6",
                   "PositionR", "RunBtn", "OriginR");
    RunHit = ParseHitAreas(Host.ReadSettingString(BarSection, "Btn_Run_Hit", ""));
    // The skill frame comes from the SkillsL and SkillsR settings, default 0. Both icons share one
    // picture file but take different origin keys.
    LoadSprite(Host, LeftSkill, BarSection, true, false,
               Host.ReadSettingInt(BarSection, "SkillsL", 0), "Skillicon.dc6", "Skills.dc6",
               "PositionSL", "Skills", "OriginS_0");
    LoadSprite(Host, RightSkill, BarSection, true, false,
               Host.ReadSettingInt(BarSection, "SkillsR", 0), "Skillicon.dc6", "Skills.dc6",
               "PositionSR", "Skills", "OriginS_1");
    LoadLevelButtons();
    for (int row = 0; row < 3; ++row)
        LoadSprite(Host, BeltRows[row], BarSection, true, false, 0, "ctrlpnl_popbelt.dc6",
                   "Belt.dc6", "PositionB" + std::to_string(row), "Belt", "OriginB");
    // The setting is clamped to 0..3 and then raised to at least 1: a missing value or 0 gives one
    // belt row, and 7 gives three.
    BeltPages =
        uint8_t(std::max(1, std::clamp(Host.ReadSettingInt(BarSection, "BltPages", 0), 0, 3)));
    BeltHit = ParseHitAreas(Host.ReadSettingString(BarSection, "Btn_Belt_Hit", ""));
}

void BarPage::LoadLevelButtons() {
    // The four arrays share the index b: 0 is the left level button, 1 the right one and 2 help.
    // The index is the key suffix, so the right button reads PositionL_1 and Btn_Lvl_Hit_1. A
    // button's three frames and its socket share the origin key OriginL_b.
    LevelButton* const buttons[] = {&LeftLevelButton, &RightLevelButton, &HelpButton};
    PlacedFrame* const sockets[] = {&LeftSocket, &RightSocket, &HelpSocket};
    const char* const socketKeys[] = {"PositionLL", "PositionLR", "PositionLH"};
    HitArea* const hits[] = {&LeftLevelHit, &RightLevelHit, &HelpHit};
    for (int b = 0; b < 3; ++b) {
        std::string index = std::to_string(b);
        for (int f = 0; f < 3; ++f)
            LoadSprite(Host, (*buttons[b])[f], BarSection, true, false, f, "level.dc6", "Lvl.dc6",
                       "PositionL_" + index, "Lvl", "OriginL_" + index);
        LoadSprite(Host, *sockets[b], BarSection, true, false, 0, "levelsocket.dc6", "LSock.dc6",
                   socketKeys[b], "LvlBck", "OriginL_" + index);
        *hits[b] = ParseHitAreas(Host.ReadSettingString(BarSection, "Btn_Lvl_Hit_" + index, ""));
    }
}

bool BarPage::LeftPanelOpen() const {
    return Host.IsOtherPanel();
}

bool BarPage::CharacterPanelOpen() const {
    return Host.IsCharacterPanel();
}

void BarPage::SetOrbLevel(int32_t level) {
    OrbGap = level;
    // The level is stored unclamped, but the line count is clamped to 0..65535: a negative level
    // gives 0 lines and 70000 gives 65535.
    uint16_t lines = uint16_t(std::clamp<int32_t>(level, 0, 65535));
    for (PlacedFrame& orb : Orbs)
        orb.SetMaxLines(lines);
}

void BarPage::Draw() {
    // The order of Show calls is the painting order: the bar art, the orbs, the overlays over
    // them, the buttons, the skills and last the belt.
    Hide(Bar640);
    Hide(Bar800);
    if (LowRes)
        Show(Bar640);
    else
        Show(Bar800);
    Hide(Orbs);
    // Exactly one life orb (plain or poisoned) and one mana orb (plain or alternate) show, with
    // both overlays above them.
    Show(Orbs[Poisoned ? 2 : 0]);
    Show(Orbs[AltMana ? 3 : 1]);
    Show(Overlays);
    Hide(RunButton);
    Show(RunButton[std::clamp(RunState, 0, 3)]);
    DrawLevelButtons();
    Show(LeftSkill);
    Show(RightSkill);
    Hide(BeltRows);
    // With the belt open, the first BeltPages rows show, counted from the bottom. Clamping again
    // to 1..3 keeps a value written straight to the field inside the three rows.
    if (BeltOpen) Show(std::span<PlacedFrame>(BeltRows).first(std::clamp<int>(BeltPages, 1, 3)));
}

// At 800x600 the level buttons sit in the bar itself; at 640x480 they float on sockets
// beside the open panel, so each shows only with its panel.
void BarPage::DrawLevelButtons() {
    // Every button and socket is hidden first, so a button whose panel has closed drops out of
    // this Draw.
    Hide(LeftLevelButton);
    Hide(RightLevelButton);
    Hide(HelpButton);
    for (PlacedFrame* socket : {&LeftSocket, &RightSocket, &HelpSocket})
        socket->SetVisible(false);
    // At 800x600 the left level button always shows, without a socket; at 640x480 it shows with
    // its socket only while a character panel is open.
    if (!LowRes || CharacterPanelOpen()) {
        if (LowRes) Show(LeftSocket);
        ShowPicture(LeftLevelButton, LeftLevelState);
    }
    // The right button follows the same rule, keyed to a left-hand panel being open.
    if (!LowRes || LeftPanelOpen()) {
        if (LowRes) Show(RightSocket);
        ShowPicture(RightLevelButton, RightLevelState);
    }
    // With both border halves shown the help button has no room beside the panel.
    if (LeftPanelOpen() && Host.View().Border != BorderMode::Both) {
        Show(HelpSocket);
        ShowPicture(HelpButton, HelpState);
    }
}

bool BarPage::Click(int x, int y) {
    // The |= operator does not short-circuit, so every area is tested and overlapping areas
    // advance each button they cover. The run button has 4 states (last 3); the level and help
    // buttons have 3 (last 2).
    bool changed = AdvanceOnHit(RunHit, LowRes, x, y, RunState, 3);
    changed |= AdvanceOnHit(LeftLevelHit, LowRes, x, y, LeftLevelState, 2);
    changed |= AdvanceOnHit(RightLevelHit, LowRes, x, y, RightLevelState, 2);
    changed |= AdvanceOnHit(HelpHit, LowRes, x, y, HelpState, 2);
    // The belt only toggles, so a second click in its area closes it.
    if (HitAreaContains(BeltHit, LowRes, x, y)) {
        BeltOpen = !BeltOpen;
        changed = true;
    }
    return changed;
}
