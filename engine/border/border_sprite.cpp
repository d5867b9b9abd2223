/*
 * Converts between the border work picture and its ten-frame DC6 sprite. BuildBorderSprite crops
 * each frame box, matches its pixels to palette indices and stores offsets from the box's anchor.
 * BorderFromSprite reverses this, painting each frame through the palette at anchor plus offset.
 * The Y offset marks the frame's bottom edge, so the frame's top is that point minus its height.
 */
#include "engine/border/border_sprite.h"

void PaintBorderFrame(const ByteMap& map, const Palette& palette, int left, int top,
                      Bitmap32& picture) {
    for (int y = 0; y < map.Height(); ++y) {
        const uint8_t* row = map.Row(y);
        for (int x = 0; x < map.Width(); ++x) {
            // A palette colour of 0 leaves the target pixel as it was, so overlapping frames only
            // add pixels.
            const uint32_t color = palette[row[x]];
            if (color != 0) picture.SetPixel(left + x, top + y, color);
        }
    }
}

ByteMap BorderFrameMap(const Bitmap32& picture, const BorderRect& content, ColorMatcher& matcher) {
    ByteMap map(content.Width(), content.Height());
    for (int y = 0; y < content.Height(); ++y) {
        uint8_t* target = map.Row(y);
        for (int x = 0; x < content.Width(); ++x) {
            const uint32_t color = picture.Pixel(content.Left + x, content.Top + y);
            // Zero pixels go to index 0 without consulting the matcher, which keeps transparency
            // out of colour matching.
            target[x] = color == 0 ? 0 : matcher.Index(color);
        }
    }
    return map;
}

bool BorderFromSprite(const Dc6Decoder& sprite, const Palette& palette, Bitmap32& picture) {
    // The frame count is checked before anything is painted, so picture is untouched on failure.
    if (sprite.FramesPerDirection() < BorderFrameCount) return false;
    Bitmap32 result = EmptyBorderPicture();
    for (int i = 0; i < BorderFrameCount; ++i) {
        const ByteMap& map = sprite.FrameMap(0, i);
        const BorderFrameBox& box = BorderFrameBoxes[std::size_t(i)];
        const int64_t left = int64_t(sprite.FrameOffsetX(0, i)) + box.AnchorX;
        // Frame 0 with anchor (10,264), offsets (0,0) and height 256 gives left 10 and top 0 - 256
        // + 264 = 8, the top of its crop box.
        const int64_t top = int64_t(sprite.FrameOffsetY(0, i)) - map.Height() + box.AnchorY;
        // Offsets far off the picture would overflow; such a frame shows nowhere anyway.
        if (left < -BorderWorkWidth || left > BorderWorkWidth || top < -BorderWorkHeight ||
            top > BorderWorkHeight)
            continue;
        PaintBorderFrame(map, palette, int(left), int(top), result);
    }
    picture = std::move(result);
    return true;
}

Dc6Decoder BuildBorderSprite(const Bitmap32& picture, ColorMatcher& matcher,
                             const BorderProgress& progress) {
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    for (int i = 0; i < BorderFrameCount; ++i) {
        const BorderFrameBox& box = BorderFrameBoxes[std::size_t(i)];
        const BorderRect r = CropImage(picture, box.Crop);
        // Frames 0 to i-1 already exist, so inserting at i appends the frames in box order.
        sprite.InsertFrames(BorderFrameMap(picture, r, matcher), i, 1);
        Dc6FrameHeader* header = sprite.FrameHeader(0, i);
        // These are the inverse of BorderFromSprite: X is measured from the crop's left edge and Y
        // from its exclusive bottom. A frame-0 crop with Left 10 and Bottom 264 gives offsets
        // (0,0).
        header->OffsetX = r.Left - box.AnchorX;
        header->OffsetY = r.Bottom - box.AnchorY;
        if (progress) progress(i + 1, BorderFrameCount);
    }
    return sprite;
}
