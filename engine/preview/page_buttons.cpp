/*
 * Helpers shared by the left-hand panel pages for loading panel art and two-picture buttons,
 * showing them, and flipping a button's pressed flag on a click. A page loads its pieces with
 * LoadPanel, LoadButton and ReadHitArea. In each Draw it hides every button picture before
 * ShowButton shows the one that its pressed flag picks.
 */
#include "engine/preview/page_buttons.h"

#include <string>

#include "engine/preview/page_host.h"
#include "engine/preview/sprite_loader.h"

void ShowPanelForVersion(PanelPieces& classic, PanelPieces& expansion, bool isClassic) {
    PanelPieces& hidden = isClassic ? expansion : classic;
    PanelPieces& shown = isClassic ? classic : expansion;
    // Each piece is hidden in one set and shown in the other in the same pass, so one set of four
    // stays visible.
    for (int i = 0; i < 4; ++i) {
        hidden[i].SetVisible(false);
        shown[i].SetVisible(true);
    }
}

void LoadPanel(PageHost& host, PanelPieces& pieces, const PanelGraphic& graphic) {
    LoadSpriteFrames(host, pieces, graphic.Section, false, graphic.FirstFrame, 3, graphic.GameFile,
                     graphic.BuiltIn, graphic.PositionPrefix, graphic.FileKey, graphic.OriginKey);
}

void LoadButton(PageHost& host, ButtonPictures& button, std::string_view section,
                std::string_view name, int upFrame, std::string_view gameFile,
                std::string_view builtIn) {
    const std::string prefix(name);
    // Both pictures read the same offset, file and origin keys; only the frame differs. The close
    // button, for example, uses frame 10 when up and 11 when pressed.
    for (int i = 0; i < 2; ++i)
        LoadSprite(host, button[i], section, true, true, upFrame + i, gameFile, builtIn,
                   prefix + "_Offset", prefix + "_File", prefix + "_Origin");
}

HitArea ReadHitArea(PageHost& host, std::string_view section, std::string_view key) {
    return ParseHitAreas(host.ReadSettingString(section, key, ""));
}

void HideButtonPictures(std::span<ButtonPictures* const> buttons) {
    for (ButtonPictures* button : buttons)
        for (PlacedFrame& picture : *button)
            picture.SetVisible(false);
}

void ShowButton(ButtonPictures& button, bool pressed) {
    button[pressed ? 1 : 0].SetVisible(true);
}

bool ToggleOnHit(const HitArea& area, bool lowRes, int x, int y, bool& pressed) {
    if (!HitAreaContains(area, lowRes, x, y)) return false;
    // The flag flips on every hit, so a second click in the area releases the button.
    pressed = !pressed;
    return true;
}
