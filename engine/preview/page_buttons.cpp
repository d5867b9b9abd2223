#include "engine/preview/page_buttons.h"

#include <string>

#include "engine/preview/page_main.h"
#include "engine/preview/sprite_loader.h"

void ShowPanelForVersion(TPanelPieces& classic, TPanelPieces& expansion, bool isClassic) {
    TPanelPieces& hidden = isClassic ? expansion : classic;
    TPanelPieces& shown = isClassic ? classic : expansion;
    for (int i = 0; i < 4; ++i) {
        hidden[i].SetVisible(false);
        shown[i].SetVisible(true);
    }
}

void LoadLeftPanel(TPage_Main& main, TPanelPieces& pieces, std::string_view section,
                   std::string_view gameFile, std::string_view builtIn) {
    LoadSpriteFrames(main, pieces, section, false, 0, 3, gameFile, builtIn, "Position_", "Panel",
                     "Origin");
}

void LoadButton(TPage_Main& main, TButtonPictures& button, std::string_view section,
                std::string_view name, int upFrame, std::string_view gameFile,
                std::string_view builtIn) {
    const std::string prefix(name);
    for (int i = 0; i < 2; ++i)
        LoadSprite(main, button[i], section, true, true, upFrame + i, gameFile, builtIn,
                   prefix + "_Offset", prefix + "_File", prefix + "_Origin");
}

THitArea ReadHitArea(TPage_Main& main, std::string_view section, std::string_view key) {
    return ParseHitAreas(main.ReadSettingString(section, key, ""));
}

void HideButtonPictures(std::span<TButtonPictures* const> buttons) {
    for (TButtonPictures* button : buttons)
        for (TMyByteMap& picture : *button)
            picture.SetVisible(false);
}

void ShowButton(TButtonPictures& button, bool pressed) {
    button[pressed ? 1 : 0].SetVisible(true);
}

bool ToggleOnHit(const THitArea& area, bool lowRes, int x, int y, bool& pressed) {
    if (!HitAreaContains(area, lowRes, x, y)) return false;
    pressed = !pressed;
    return true;
}
