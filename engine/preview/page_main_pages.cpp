/*
 * Forwards orb and border requests to the bar and border pages. When Page returns no page, each
 * call does nothing, and OrbGap falls back to 80. The casts assume these ids hold bar and border
 * pages.
 */
#include "engine/preview/page_bar.h"
#include "engine/preview/page_border.h"
#include "engine/preview/page_main.h"

void TPage_Main::SetOrbState(bool poisoned, bool altMana, int32_t level) {
    auto* bar = static_cast<TPage_Bar*>(Page(PageId::Bar));
    if (!bar) return;
    // Poisoned and AltMana are set before the level, which goes through SetOrbLevel.
    bar->Poisoned = poisoned;
    bar->AltMana = altMana;
    SetOrbLevel(level);
}

void TPage_Main::SetOrbLevel(int32_t level) {
    if (auto* bar = static_cast<TPage_Bar*>(Page(PageId::Bar))) bar->SetOrbLevel(level);
}

int32_t TPage_Main::OrbGap() {
    auto* bar = static_cast<TPage_Bar*>(Page(PageId::Bar));
    return bar ? bar->OrbGap : 80;
}

void TPage_Main::DrawBorderInto(Bitmap32& surface) {
    if (auto* border = static_cast<TPage_Border*>(Page(PageId::Border))) border->DrawInto(surface);
}
