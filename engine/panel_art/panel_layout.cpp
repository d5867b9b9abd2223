/*
 * Finds where the placed frames of a panel sprite sit on the game screen, makes their bounding box
 * the panel picture, and moves pixels between the sprite's frames and that picture. LayOutPanel
 * first collects one screen box per usable piece in 64 bits, so far-off placements cannot
 * overflow. It then refuses layouts that are too wide or too far away before narrowing the values
 * to int. ComposePanel and CutPanel both read direction 0 at the boxes LayOutPanel stored, so they
 * need a layout made from the same sprite.
 */
#include "engine/panel_art/panel_layout.h"

#include "graphics/size_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Placements beyond this lie far off any screen.
constexpr int64_t PlacementFarOff = int64_t(1) << 20;

// One placed frame's box on the game screen. The 64-bit edges keep TopLeft plus the size exact.
struct ScreenBox {
    int Frame;
    int64_t Left, Top, Right, Bottom;
};

// The placed pieces on the screen; why not when a piece disagrees with the sprite.
std::string PlacedBoxes(std::span<const PlacedFrame> pieces, int firstFrame,
                        const Dc6Decoder& sprite, std::vector<ScreenBox>& boxes) {
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const PlacedFrame& piece = pieces[k];
        const int frame = firstFrame + int(k);
        // Empty or zero-size pieces and frames past the sprite's count are skipped, not refused.
        // The unsigned cast makes a negative frame number huge, so it is skipped too.
        if (piece.IsEmpty() || piece.Width <= 0 || piece.Height <= 0 ||
            uint32_t(frame) >= sprite.FramesPerDirection())
            continue;
        // Only direction 0's size is compared, the direction the panel is composed from.
        if (uint32_t(piece.Width) != sprite.FrameWidth(0, frame) ||
            uint32_t(piece.Height) != sprite.FrameHeight(0, frame))
            return "Frame " + std::to_string(frame) + " of the sprite is " +
                   SizeText(sprite.FrameWidth(0, frame), sprite.FrameHeight(0, frame)) +
                   " but was loaded as " + SizeText(piece.Width, piece.Height) +
                   ": reload the graphics.";
        const Point64 at = piece.TopLeft();
        boxes.push_back({frame, at.X, at.Y, at.X + piece.Width, at.Y + piece.Height});
    }
    if (boxes.empty()) return "The layout places no frame of the panel's sprite.";
    return {};
}

} // namespace

std::string LayOutPanel(std::span<const PlacedFrame> pieces, int firstFrame,
                        const Dc6Decoder& sprite, PanelLayout& layout) {
    std::vector<ScreenBox> boxes;
    if (std::string problem = PlacedBoxes(pieces, firstFrame, sprite, boxes); !problem.empty())
        return problem;
    // Starts from the first box and grows to cover each one; the union's Frame is unused and set
    // to 0. For example, boxes (10,20,50,60) and (40,0,90,30) give (10,0,90,60), an 80x60 picture.
    ScreenBox all = boxes.front();
    for (const ScreenBox& box : boxes)
        all = {0, std::min(all.Left, box.Left), std::min(all.Top, box.Top),
               std::max(all.Right, box.Right), std::max(all.Bottom, box.Bottom)};
    // Bounding the span by MaxPanelSide and the corner by PlacementFarOff keeps every int
    // conversion below in range.
    if (all.Right - all.Left > MaxPanelSide || all.Bottom - all.Top > MaxPanelSide ||
        std::abs(all.Left) > PlacementFarOff || std::abs(all.Top) > PlacementFarOff)
        return "The placed frames span " + SizeText(all.Right - all.Left, all.Bottom - all.Top) +
               " pixels from " + std::to_string(all.Left) + "," + std::to_string(all.Top) +
               ", more than a panel of at most " + SizeText(MaxPanelSide, MaxPanelSide) + ".";
    layout = {{int32_t(all.Left), int32_t(all.Top)},
              int(all.Right - all.Left),
              int(all.Bottom - all.Top),
              {}};
    // Boxes keep the pieces' order, which ComposePanel relies on to paint later frames over
    // earlier ones. With the union above, box (40,0,90,30) becomes (30,0,80,30).
    for (const ScreenBox& box : boxes)
        layout.Frames.push_back({box.Frame,
                                 {int(box.Left - all.Left), int(box.Top - all.Top),
                                  int(box.Right - all.Left), int(box.Bottom - all.Top)}});
    return {};
}

IndexedPicture ComposePanel(const Dc6Decoder& sprite, const PanelLayout& layout) {
    IndexedPicture picture(layout.Width, layout.Height);
    for (const PanelFrameBox& placed : layout.Frames) {
        const ByteMap& map = sprite.FrameMap(0, placed.Frame);
        const BitsMap& mask = sprite.FrameMask(0, placed.Frame);
        // Only pixels the mask sets are painted, so an index-0 pixel outside the mask leaves what
        // lies below. Set ignores pixels that fall past the picture.
        for (int y = 0; y < map.Height(); ++y)
            for (int x = 0; x < map.Width(); ++x)
                if (mask.Value(x, y))
                    picture.Set(placed.Box.Left + x, placed.Box.Top + y, map.Row(y)[x]);
    }
    return picture;
}

void CutPanel(const IndexedPicture& picture, const PanelLayout& layout, Dc6Decoder& sprite) {
    for (const PanelFrameBox& placed : layout.Frames) {
        const int width = placed.Box.Right - placed.Box.Left;
        const int height = placed.Box.Bottom - placed.Box.Top;
        // Each pixel starts as index 0 and unmasked, so a transparent pixel of the picture becomes
        // a clear pixel of the frame.
        ByteMap map(width, height, 0);
        BitsMap mask(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (const int index = picture.At(placed.Box.Left + x, placed.Box.Top + y);
                    index != IndexedPicture::Transparent) {
                    map.Row(y)[x] = uint8_t(index);
                    mask.SetValue(x, y, true);
                }
        sprite.ReplaceFrame(0, placed.Frame, map, mask);
    }
}
