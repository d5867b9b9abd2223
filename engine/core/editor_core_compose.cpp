#include <array>
#include <cstring>
#include <utility>

#include "engine/core/editor_core.h"
#include "engine/preview/bmp_reader.h"
#include "engine/settings/resources.h"

namespace {

// The channels of mask in over at alpha a on below, each rounded as
// (a*o + (255-a)*b) / 255; two channels at once, 16 bits apart, cannot carry into each other.
inline uint32_t Mix(uint32_t over, uint32_t below, uint32_t a, uint32_t mask) {
    uint32_t x = (over & mask) * a + (below & mask) * (255 - a) + (mask & 0x00800080u);
    return ((x + ((x >> 8) & mask)) >> 8) & mask;
}

inline uint32_t Blend(uint32_t below, uint32_t over) {
    uint32_t a = over >> 24;
    if (a == 0) return below;
    if (a == 255) return over;
    uint32_t redBlue = Mix(over, below, a, 0x00FF00FFu);
    uint32_t green = Mix(over >> 8, below >> 8, a, 0x000000FFu) << 8;
    return 0xFF000000u | redBlue | green;
}

// Four pixels at a time, in the compiler's portable vector type.
using Lanes = uint32_t __attribute__((vector_size(16)));

inline Lanes LoadLanes(const uint32_t* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Eight 16-bit lanes: a colour channel times an alpha still fits in one.
using Halves = uint16_t __attribute__((vector_size(16)));

// Two channels of each pixel (bits 0-7 and 16-23 of each lane) mixed as Blend mixes them.
inline Lanes MixPairs(Lanes over, Lanes below, Lanes alpha, Lanes rest) {
    Halves x = (Halves)(over & 0x00FF00FFu) * (Halves)alpha +
               (Halves)(below & 0x00FF00FFu) * (Halves)rest + uint16_t(128);
    return (Lanes)((x + (x >> 8)) >> 8);
}

// Blend for four pixels at once.
inline Lanes BlendLanes(Lanes below, Lanes over) {
    const Lanes a = over >> 24, alpha = a | (a << 16), rest = 0x00FF00FFu - alpha;
    const Lanes redBlue = MixPairs(over, below, alpha, rest);
    const Lanes green = (MixPairs(over >> 8, below >> 8, alpha, rest) & 0xFFu) << 8;
    const Lanes clear = (Lanes)(a == 0), opaque = (Lanes)(a == 255);
    const Lanes mixed = redBlue | green | 0xFF000000u;
    return (below & clear) | (over & opaque) | (mixed & ~(clear | opaque));
}

// Copies the pixels left .. right - 1 of the background, which is opaque.
void CopyBackground(const uint32_t* from, uint32_t* to, int left, int right) {
    if (left < right)
        std::memcpy(to + left, from + left, std::size_t(right - left) * sizeof(uint32_t));
}

// Pixels the sprites painted, made opaque. Palettes are read with alpha 0, so no painted
// pixel is ever the key colour: the marks alone tell where the panel shows.
void CopyOpaque(const uint32_t* panel, uint32_t* to, int left, int right) {
    const Lanes opaque = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    int x = left;
    for (; x + 4 <= right; x += 4) {
        Lanes c = LoadLanes(panel + x) | opaque;
        std::memcpy(to + x, &c, sizeof c);
    }
    for (; x < right; ++x)
        to[x] = panel[x] | 0xFF000000u;
}

// Background and panel surface in area, each run of columns copied from the one layer
// that shows there.
void ComposeBase(const PreviewLayers& layers, int bgLeft, int bgTop, const PixelBounds& area,
                 Bitmap32& out) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        const uint32_t* bg = layers.Background.Line(y + bgTop) + bgLeft;
        const uint32_t* panel = layers.PanelSurface.Line(y);
        uint32_t* to = out.Line(y);
        layers.PanelPainted.ForEachRun(y, area.Left, area.Right,
                                       [&](int from, int end, bool painted) {
                                           if (painted)
                                               CopyOpaque(panel, to, from, end);
                                           else
                                               CopyBackground(bg, to, from, end);
                                       });
    }
}

// The overlay blended by alpha in area. It is mostly clear, so four pixels without alpha
// are passed over in one test.
void BlendOverlay(const Bitmap32& overlay, const PixelBounds& area, Bitmap32& out) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        const uint32_t* over = overlay.Line(y);
        uint32_t* to = out.Line(y);
        int x = area.Left;
        for (; x + 4 <= area.Right; x += 4) {
            Lanes o = LoadLanes(over + x);
            if ((o[0] | o[1] | o[2] | o[3]) >> 24) {
                Lanes c = BlendLanes(LoadLanes(to + x), o);
                std::memcpy(to + x, &c, sizeof c);
            }
        }
        for (; x < area.Right; ++x)
            to[x] = Blend(to[x], over[x]);
    }
}

// Where the info box shows on out, when it does.
PixelBounds InfoPlace(const PreviewLayers& layers, const Bitmap32& out) {
    if (!layers.InfoVisible || layers.Info.Empty() || layers.InfoWidth <= 0 ||
        layers.InfoHeight <= 0)
        return {};
    const PixelBounds place = {layers.InfoLeft, layers.InfoTop, layers.InfoLeft + layers.InfoWidth,
                               layers.InfoTop + layers.InfoHeight};
    return Intersect(place, {0, 0, out.Width(), out.Height()});
}

// The info box, scaled into its rectangle; pixels equal to 0 let the layers below show.
// The source column of each shown column is worked out once, not once per line.
void ComposeInfo(const PreviewLayers& layers, const PixelBounds& place, Bitmap32& out) {
    const Bitmap32& info = layers.Info;
    std::array<int, ScreenWidth> columns;
    for (int ox = place.Left; ox < place.Right; ++ox)
        columns[std::size_t(ox - place.Left)] =
            int(int64_t(ox - layers.InfoLeft) * info.Width() / layers.InfoWidth);
    for (int oy = place.Top; oy < place.Bottom; ++oy) {
        const int y = oy - layers.InfoTop;
        const uint32_t* src = info.Line(int(int64_t(y) * info.Height() / layers.InfoHeight));
        uint32_t* to = out.Line(oy);
        for (int ox = place.Left; ox < place.Right; ++ox) {
            uint32_t p = src[columns[std::size_t(ox - place.Left)]];
            if (p != 0) to[ox] = p | 0xFF000000u;
        }
    }
}

void MakeOpaque(Bitmap32& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        uint32_t* line = picture.Line(y);
        for (int x = 0; x < picture.Width(); ++x)
            line[x] |= 0xFF000000u;
    }
}

} // namespace

const Bitmap32& EditorCore::ComposePreview() {
    bool lowRes = view_.ViewLowRes;
    const PixelBounds whole = {0, 0, lowRes ? LowResWidth : ScreenWidth,
                               lowRes ? LowResHeight : ScreenHeight};
    Bitmap32& out = preview_.Composed;
    if (out.Width() != whole.Right || out.Height() != whole.Bottom) {
        out.SetSizeToOverwrite(whole.Right, whole.Bottom); // composed whole below
        preview_.Stale = whole;
    }
    // Only what changed since the last composition, and the info box's old and new places.
    const PixelBounds info = InfoPlace(preview_, out);
    PixelBounds area = Union(preview_.Stale, preview_.PanelPainted.TakeChanged());
    area = Intersect(Union(area, Union(preview_.InfoShown, info)), whole);
    preview_.Stale = {};
    if (!area.Empty()) {
        // In 640x480 the background is placed at (-80, -60): the control shows its centre.
        ComposeBase(preview_, lowRes ? 80 : 0, lowRes ? 60 : 0, area, out);
        BlendOverlay(preview_.Overlay, Intersect(area, overlayDrawn_), out);
    }
    ComposeInfo(preview_, info, out);
    preview_.InfoShown = info;
    return out;
}

void EditorCore::LoadBackground() {
    Bitmap32 picture;
    if (!backgroundFile_.empty() && preview_.DecodePicture) {
        std::string problem = preview_.DecodePicture(backgroundFile_, picture);
        if (!problem.empty()) {
            origins_.Unreadable[backgroundFile_] = std::move(problem);
            picture = Bitmap32();
        }
        // Opaque once here, so composing copies the layer as it is; the built-in picture
        // and the black fill are opaque already.
        MakeOpaque(picture);
    }
    if (picture.Empty()) {
        auto builtIn = FindResource("Background.bmp");
        if (builtIn) ReadBmp(*builtIn, picture);
    }
    if (picture.Empty())
        preview_.Background.Clear(0xFF000000);
    else if (picture.Width() == ScreenWidth && picture.Height() == ScreenHeight)
        preview_.Background = std::move(picture); // already the layer's size: no copy
    else
        ScaleNearest(picture, preview_.Background);
    preview_.Stale = {0, 0, ScreenWidth, ScreenHeight};
}
