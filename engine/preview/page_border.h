#pragma once

#include <array>
#include <cstdint>

#include "engine/preview/page.h"
#include "engine/preview/preview_state.h"

// The 800x600 screen border: frames 0..4 form its left half, 5..9 its right half. Which
// halves show is the engine's border mode. Layout from [Border].
class BorderPage : public PreviewPage {
public:
    explicit BorderPage(PageHost& host);

    void LoadLayout() override;
    void Draw() override;
    // Paints the ten frames onto surface in their current mode, whatever is shown or held;
    // nothing in the 640x480 modes.
    void DrawInto(Bitmap32& surface) const;
    // 0 both halves, 1 no border, 2 left half, 3 right half.
    BorderMode Mode() const;

    std::array<PlacedFrame, 10> Frames;
};
