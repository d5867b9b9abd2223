#include "engine/preview/page_border.h"

#include <span>

#include "engine/preview/page_host.h"
#include "engine/preview/sprite_loader.h"

BorderPage::BorderPage(PageHost& host) : PreviewPage(host), Frames(MakeSprites<10>()) {
    Register(Frames);
}

void BorderPage::LoadLayout() {
    LoadSpriteFrames(Host, Frames, "Border", false, 0, 9, "800BorderFrame.dc6", "Border.dc6",
                     "Position_", "Panel", "Origin");
}

BorderMode BorderPage::Mode() const {
    return Host.View().Border;
}

void BorderPage::Draw() {
    Hide(Frames);
    // The game has a border only at 800x600.
    if (LowRes) return;
    std::span<PlacedFrame> all(Frames);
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

void BorderPage::DrawInto(Bitmap32& surface) const {
    // As on screen: at 640x480 there is no border, whatever offsets the frames carry.
    if (LowRes) return;
    for (const PlacedFrame& frame : Frames)
        frame.DrawTo(surface);
}
