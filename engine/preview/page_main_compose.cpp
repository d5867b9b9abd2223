#include <cstring>
#include <utility>

#include "engine/preview/bmp_reader.h"
#include "engine/preview/page_main.h"
#include "engine/settings/resources.h"

namespace {

// One channel of over at alpha a on below, rounded: (a*o + (255-a)*b) / 255.
inline uint32_t Mix(uint32_t over, uint32_t below, uint32_t a) {
    uint32_t x = over * a + below * (255 - a) + 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t Blend(uint32_t below, uint32_t over) {
    uint32_t a = over >> 24;
    if (a == 0) return below;
    if (a == 255) return over;
    return 0xFF000000u | Mix((over >> 16) & 0xFF, (below >> 16) & 0xFF, a) << 16 |
           Mix((over >> 8) & 0xFF, (below >> 8) & 0xFF, a) << 8 | Mix(over & 0xFF, below & 0xFF, a);
}

// Four pixels at a time, in the compiler's portable vector type.
using Lanes = uint32_t __attribute__((vector_size(16)));

inline Lanes LoadLanes(const uint32_t* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Background opaque, panel surface with its key colour, overlay blended by alpha. The
// overlay is mostly clear, so four pixels without alpha are passed over in one test; that
// costs less than choosing, line by line, whether to read the overlay at all.
void ComposeScreen(const PreviewLayers& layers, int bgLeft, int bgTop, Bitmap32& out) {
    const int width = out.Width();
    const Lanes opaque = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    for (int y = 0; y < out.Height(); ++y) {
        const uint32_t* bg = layers.Background.Line(y + bgTop) + bgLeft;
        const uint32_t* panel = layers.PanelSurface.Line(y);
        const uint32_t* overlay = layers.Overlay.Line(y);
        uint32_t* dst = out.Line(y);
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            Lanes p = LoadLanes(panel + x);
            Lanes keyed = (Lanes)(p == PanelKeyColor);
            Lanes c = ((LoadLanes(bg + x) & keyed) | (p & ~keyed)) | opaque;
            std::memcpy(dst + x, &c, sizeof c);
            Lanes o = LoadLanes(overlay + x);
            if ((o[0] | o[1] | o[2] | o[3]) >> 24)
                for (int i = x; i < x + 4; ++i)
                    dst[i] = Blend(dst[i], overlay[i]);
        }
        for (; x < width; ++x) {
            uint32_t p = panel[x];
            dst[x] = Blend((p == PanelKeyColor ? bg[x] : p) | 0xFF000000u, overlay[x]);
        }
    }
}

// The info box, scaled into its rectangle; pixels equal to 0 let the layers below show.
void ComposeInfo(const PreviewLayers& layers, Bitmap32& out) {
    const Bitmap32& info = layers.Info;
    if (!layers.InfoVisible || info.Empty() || layers.InfoWidth <= 0 || layers.InfoHeight <= 0)
        return;
    for (int y = 0; y < layers.InfoHeight; ++y) {
        int oy = layers.InfoTop + y;
        if (oy < 0 || oy >= out.Height()) continue;
        const uint32_t* src = info.Line(int(int64_t(y) * info.Height() / layers.InfoHeight));
        for (int x = 0; x < layers.InfoWidth; ++x) {
            int ox = layers.InfoLeft + x;
            uint32_t p = src[int64_t(x) * info.Width() / layers.InfoWidth];
            if (p != 0 && ox >= 0 && ox < out.Width()) out.Line(oy)[ox] = p | 0xFF000000u;
        }
    }
}

} // namespace

const Bitmap32& TPage_Main::ComposePreview() {
    bool lowRes = View.ViewLowRes;
    int width = lowRes ? LowResWidth : ScreenWidth;
    int height = lowRes ? LowResHeight : ScreenHeight;
    if (Preview.Composed.Width() != width || Preview.Composed.Height() != height)
        Preview.Composed.SetSize(width, height);
    // In 640x480 the background is placed at (-80, -60): the control shows its centre.
    ComposeScreen(Preview, lowRes ? 80 : 0, lowRes ? 60 : 0, Preview.Composed);
    ComposeInfo(Preview, Preview.Composed);
    return Preview.Composed;
}

void TPage_Main::LoadBackground() {
    Bitmap32 picture;
    if (!BackgroundFile.empty() && Preview.DecodePicture) {
        std::string problem = Preview.DecodePicture(BackgroundFile, picture);
        if (!problem.empty()) {
            Origins.Unreadable[BackgroundFile] = std::move(problem);
            picture = Bitmap32();
        }
    }
    if (picture.Empty()) {
        auto builtIn = FindResource("Background.bmp");
        if (builtIn) ReadBmp(*builtIn, picture);
    }
    if (picture.Empty())
        Preview.Background.Clear(0xFF000000);
    else if (picture.Width() == ScreenWidth && picture.Height() == ScreenHeight)
        Preview.Background = std::move(picture); // already the layer's size: no copy
    else
        ScaleNearest(picture, Preview.Background);
}
