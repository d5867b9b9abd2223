// Loads a frame of arbitrary bytes as a byte map and paints it at a position taken from
// the input: painting stays on the surface and inside the frame's own box.
#include "graphics/byte_map.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    Palette palette;
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = PackColor(uint8_t(i), 1, 1);
    const uint32_t background = 0xFF000000u;
    Bitmap32 surface(48, 40, background);
    PlacedFrame map(&surface, palette);
    map.LoadFrame(std::span<const uint8_t>(data + 4, size - 4), int8_t(data[0]), data[1] & 3);
    map.SetPlacement(std::to_string(int8_t(data[2])) + "," + std::to_string(int8_t(data[3])),
                     false);
    map.MaxLines = uint16_t(data[1] >> 2) * 2;
    map.DrawTo(surface);
    // Nothing is painted outside the frame's box.
    const Point64 topLeft = map.TopLeft();
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x) {
            bool inside = x >= topLeft.X && x < topLeft.X + map.Width && y >= topLeft.Y &&
                          y < topLeft.Y + map.Height;
            if (!inside && surface.Pixel(x, y) != background) std::abort();
        }
    return 0;
}
