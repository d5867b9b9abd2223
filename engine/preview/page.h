#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/preview/panel_graphic.h"
#include "graphics/byte_map.h"

class PageHost;
struct TableRow;

// The ten pages in the order the engine creates them, loads their layout and passes the
// view flags on.
enum class PageId : int {
    Border = 0,
    Inventory,
    Monster,
    Trade,
    Transmogrif,
    Trophy,
    Vault,
    Stash,
    Hiraling,
    Bar
};
constexpr int PageCount = 10;

// The panel page that draws a table row (border and bar are drawn for every row).
PageId PageOfRow(int row);

// The shape every preview page shares. A page owns its sprites (PlacedFrame), which paint on
// the engine's panel surface through the engine's palette as soon as they are made visible,
// so Draw hides the sprites and then shows them in painting order.
class PreviewPage {
public:
    explicit PreviewPage(PageHost& host) : Host(host) {}
    virtual ~PreviewPage() = default;
    PreviewPage(const PreviewPage&) = delete;
    PreviewPage& operator=(const PreviewPage&) = delete;

    // Reads the page's section of the settings and loads every sprite.
    virtual void LoadLayout() = 0;
    // Paints the page onto the panel surface.
    virtual void Draw() = 0;
    // A click at a screen point; returns whether the page's state changed.
    virtual bool Click(int x, int y);
    // Moves the sprites anchored at the row's slot rectangles (character and hireling pages).
    virtual void PlaceSlots(const TableRow& row);
    // The panel sprite the page shows in its game version; none for the border and the bar.
    virtual std::optional<ShownPanel> MainPanel() const;

    // Store the flag and pass it to every registered sprite.
    virtual void SetLowRes(bool value);
    virtual void SetClassic(bool value);
    virtual void SetHold(bool value);

    // Every sprite of the page, in registration order.
    const std::vector<PlacedFrame*>& Sprites() const { return sprites_; }

    bool LowRes = true;
    bool Classic = true;
    bool Hold = false;
    // Copies of the preview's hiding options; each page reads those it needs.
    bool HideButtons = false;
    bool HideItemBackgrounds = false;
    bool HideTabs = false;

protected:
    // A sprite painting on the engine's panel surface with the engine's palette.
    PlacedFrame MakeSprite() const;
    template <std::size_t N> std::array<PlacedFrame, N> MakeSprites() const {
        return MakeSpritesFor(std::make_index_sequence<N>{});
    }

    // Every sprite must be registered once (in the constructor) so the view flags and the
    // hold reach it.
    void Register(PlacedFrame& sprite) { sprites_.push_back(&sprite); }
    void Register(std::span<PlacedFrame> sprites);

    // Shows or hides sprites; hiding never erases what a sprite painted.
    static void Show(PlacedFrame& sprite) { sprite.SetVisible(true); }
    static void Hide(std::span<PlacedFrame> sprites);
    static void Show(std::span<PlacedFrame> sprites);

    PageHost& Host;

private:
    template <std::size_t... I>
    std::array<PlacedFrame, sizeof...(I)> MakeSpritesFor(std::index_sequence<I...>) const {
        return {((void)I, MakeSprite())...};
    }

    std::vector<PlacedFrame*> sprites_;
};
