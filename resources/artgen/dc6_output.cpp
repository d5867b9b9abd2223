/*
 * Packs a sprite into DC6 bytes through Dc6Decoder. It uses one direction and one frame per sprite
 * frame, in order, and copies each frame's offsets into its header when that header exists.
 */
#include "resources/artgen/sprite.h"

#include "graphics/dc6_decoder.h"

std::vector<uint8_t> EncodeDc6(const Sprite& sprite) {
    Dc6Decoder dc6;
    dc6.InsertDirections(0, 1);
    for (std::size_t i = 0; i < sprite.Frames.size(); ++i) {
        const SpriteFrame& frame = sprite.Frames[i];
        ByteMap map(frame.Image.Width(), frame.Image.Height());
        for (int y = 0; y < map.Height(); ++y)
            for (int x = 0; x < map.Width(); ++x)
                map.SetValue(x, y, frame.Image.Get(x, y));
        dc6.InsertFrames(map, int32_t(i), 1);
        if (Dc6FrameHeader* header = dc6.FrameHeader(0, int(i))) {
            header->OffsetX = frame.OffsetX;
            header->OffsetY = frame.OffsetY;
        }
    }
    return dc6.SaveToStream(false);
}
