#include "engine/preview/page_border.h"

#include <span>

#include "engine/preview/page_main.h"
#include "engine/preview/sprite_loader.h"

TPage_Border::TPage_Border(TPage_Main& main) : TPage(main), Frames(MakeSprites<10>()) {
    Register(Frames);
}

void TPage_Border::LoadLayout() {
    LoadSpriteFrames(Main, Frames, "Border", false, 0, 9, "800BorderFrame.dc6", "Border.dc6",
                     "Position_", "Panel", "Origin");
}

BorderMode TPage_Border::Mode() const {
    return Main.View.Border;
}

void TPage_Border::Draw() {
    Hide(Frames);
    // The game has a border only at 800x600.
    if (LowRes) return;
    std::span<TMyByteMap> all(Frames);
    switch (Mode()) {
    case BorderMode::Both:
        Show(all);
        break;
    case BorderMode::LeftHalf:
        Show(all.first(5));
        break;
    case BorderMode::RightHalf:
        Show(all.last(5));
        break;
    case BorderMode::None:
        break;
    }
}

void TPage_Border::DrawInto(Bitmap32& surface) const {
    // As on screen: at 640x480 there is no border, whatever offsets the frames carry.
    if (LowRes) return;
    for (const TMyByteMap& frame : Frames)
        frame.DrawTo(surface);
}
