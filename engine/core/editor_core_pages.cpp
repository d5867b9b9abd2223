/*
 * Reaches the bar and border preview pages: each call looks up the page, casts it to its type and
 * does nothing when that page is absent.
 */
#include "engine/core/editor_core.h"
#include "engine/preview/page_bar.h"
#include "engine/preview/page_border.h"

void EditorCore::SetOrbState(bool poisoned, bool altMana, int32_t level) {
    auto* bar = static_cast<BarPage*>(Page(PageId::Bar));
    // Without a bar page neither the flags nor the level are set.
    if (!bar) return;
    bar->Poisoned = poisoned;
    bar->AltMana = altMana;
    SetOrbLevel(level);
}

void EditorCore::SetOrbLevel(int32_t level) {
    if (auto* bar = static_cast<BarPage*>(Page(PageId::Bar))) bar->SetOrbLevel(level);
}

int32_t EditorCore::OrbGap() {
    auto* bar = static_cast<BarPage*>(Page(PageId::Bar));
    // This is 80 when there is no bar page.
    return bar ? bar->OrbGap : 80;
}

void EditorCore::DrawBorderInto(Bitmap32& surface) {
    if (auto* border = static_cast<BorderPage*>(Page(PageId::Border))) border->DrawInto(surface);
}
