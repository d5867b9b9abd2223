// The border import as far as it runs without Qt, at the size of the input: arbitrary bytes
// read by the program's own BMP reader, the picture's colours made the border's (alpha 0 as
// black, black transparent, matched to the palette or not), its content cropped and matched
// into a frame of a DC6 sprite with the offsets the border frames carry, the sprite written
// and read back. Painted back, the frame shows exactly the imported picture in palette
// colours. (The programs decode PNG, GIF and the other BMPs with Qt and lay a picture of the
// border's size on the 820x620 work picture; each of its ten frames takes this same path.)
#include "engine/border/border_import.h"
#include "engine/border/border_sprite.h"
#include "engine/preview/bmp_reader.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

// Entry 0 is black, the rest a spread of colours with a few repeats, as game palettes have.
Palette FuzzPalette() {
    Palette palette{};
    uint32_t state = 7;
    for (std::size_t i = 1; i < palette.size(); ++i) {
        state = state * 1103515245u + 12345u;
        palette[i] = i % 37 == 0 ? palette[i - 1] : (state >> 8) & 0x00FFFFFFu;
    }
    return palette;
}

// One frame holding the content of picture, its offsets measured from the picture's corner
// as a border frame's are from its anchor.
Dc6Decoder OneFrameSprite(const Bitmap32& picture, ColorMatcher& matcher) {
    const BorderRect content = CropImage(picture, {0, 0, picture.Width(), picture.Height()});
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    sprite.InsertFrames(BorderFrameMap(picture, content, matcher), 0, 1);
    sprite.FrameHeader(0, 0)->OffsetX = content.Left;
    sprite.FrameHeader(0, 0)->OffsetY = content.Bottom;
    return sprite;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bitmap32 picture;
    if (!ReadBmp(std::span(data, size), picture)) return 0;
    // ReadBmp needs 54 bytes; the reserved word at 6, which it skips, picks the import's mode.
    const uint8_t flags = data[6];
    static const Palette palette = FuzzPalette();
    ColorMatcher matcher(palette, PaletteMode(flags % 3));
    MatchBorderColors(picture, flags & 0x80 ? &matcher : nullptr);

    Dc6Decoder sprite = OneFrameSprite(picture, matcher);
    Dc6Decoder back;
    back.LoadFromStream(sprite.SaveToStream(false));
    if (back.FramesPerDirection() != 1) std::abort();
    const ByteMap& map = back.FrameMap(0, 0);
    Bitmap32 shown(picture.Width(), picture.Height(), 0);
    PaintBorderFrame(map, palette, back.FrameOffsetX(0, 0), back.FrameOffsetY(0, 0) - map.Height(),
                     shown);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const uint32_t pixel = picture.Pixel(x, y);
            if (shown.Pixel(x, y) != (pixel == 0 ? 0 : palette[matcher.Index(pixel)])) std::abort();
        }
    return 0;
}
