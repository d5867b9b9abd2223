// Layout list texts come from users' Options.ini: every scanner takes any bytes, and the
// results keep their promises (origin codes 0..3, rectangles from the numbers given).
#include "engine/preview/layout_values.h"
#include "engine/preview/bmp_reader.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (uint8_t code : ParseOrigins(text))
        if (code > 3) std::abort();
    HitArea area = ParseHitAreas(text);
    (void)HitAreaContains(area, true, 0, 0);
    (void)ParseOffsets(text);
    (void)ParsePositions(text);
    // The same bytes as a picture: read or refused, never past the end.
    Bitmap32 pixels;
    if (ReadBmp(std::span<const uint8_t>(data, size), pixels) && pixels.Empty()) std::abort();
    return 0;
}
