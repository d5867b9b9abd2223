#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/document/constants.h"
#include "engine/preview/page.h"
#include "graphics/bitmap32.h"
#include "graphics/painted_area.h"
#include "graphics/palette.h"

// Pixels no sprite painted since the last clear: the background shows through them.
constexpr uint32_t PanelKeyColor = 0xFF000000;

// Decodes a picture file into 32-bit pixels; returns why it cannot, empty when it did. The
// engine has no image decoder of its own, so the app and the command line fill this in.
using PictureDecoder = std::function<std::string(const std::string& path, Bitmap32& pixels)>;

// The four layers of the preview, bottom to top, in game-screen coordinates. The engine
// keeps them for its whole life and never resizes them.
struct PreviewLayers {
    Bitmap32 Background{ScreenWidth, ScreenHeight, 0xFF000000}; // opaque: alpha always 255
    Bitmap32 PanelSurface{ScreenWidth, ScreenHeight, PanelKeyColor};
    // Which pixels of the panel surface the sprites painted; the others hold the key colour.
    PaintedArea PanelPainted{ScreenWidth, ScreenHeight};
    Bitmap32 Overlay{ScreenWidth, ScreenHeight, 0}; // alpha-blended
    Bitmap32 Info{40, 60, 0};                       // colour key 0
    // Where the info layer is shown (scaled into this rectangle), and whether it is.
    int InfoLeft = 0;
    int InfoTop = 0;
    int InfoWidth = 50;
    int InfoHeight = 60;
    bool InfoVisible = false;
    // The image the preview control shows: 800x600, or 640x480 in the 640 modes.
    Bitmap32 Composed;
    // Pixels of Composed to compose again besides the panel's changes: whatever changed
    // on the overlay, or everything after the background changed. Code that writes a layer
    // other than through the engine marks it here.
    PixelBounds Stale{0, 0, ScreenWidth, ScreenHeight};
    // Where the info box was composed last, to be composed over at the next composition.
    PixelBounds InfoShown;
    PictureDecoder DecodePicture;
};

// Where the panel graphics of the last layout load came from, counted by graphic.
struct GraphicsOrigins {
    std::set<std::string> FromFiles; // paths
    std::set<std::string> BuiltIn;   // compiled-in names
    // Files chosen but not read, each with the reason; they paint nothing.
    std::map<std::string, std::string> Unreadable;
};

// What the "Both border" option asks of the border.
enum class BorderChoice { Both, BesidePanel };
// What the border page draws: both halves, nothing, the left or the right half.
enum class BorderMode : uint8_t { Both, None, LeftHalf, RightHalf };

// What the preview shows: resolution, game, layer switches, hiding options.
struct PreviewView {
    bool ViewLowRes = false;
    bool ViewClassic = true;
    bool ShowBorder = false;
    bool ShowPanel = false;
    bool ShowBar = false;
    bool ShowGrid = false;
    bool HideButtons = false;
    bool HideItemBackgrounds = false;
    bool HideTabs = false;
    bool Hold = false;
    BorderMode Border = BorderMode::Both;
};

// The engine's ten pages, created in PageId order and freed in the reverse order. A page
// whose class is not built in yet stays empty and is skipped.
struct PageSet {
    explicit PageSet(PageHost& host);
    ~PageSet();
    PageSet(const PageSet&) = delete;
    PageSet& operator=(const PageSet&) = delete;

    std::array<std::unique_ptr<PreviewPage>, PageCount> Items;
};
