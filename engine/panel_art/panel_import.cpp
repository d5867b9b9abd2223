/*
 * Checks a painted picture's size against the panel's, and turns its colours into palette indices.
 */
#include "engine/panel_art/panel_import.h"

#include "graphics/size_text.h"

std::string PanelSizeRefusal(int width, int height, const PanelLayout& layout) {
    if (width == layout.Width && height == layout.Height) return {};
    return "The picture is " + SizeText(width, height) + " pixels; the panel picture is " +
           SizeText(layout.Width, layout.Height) + ".";
}

IndexedPicture ImportPanelPicture(const Bitmap32& painted, ColorMatcher& matcher) {
    Bitmap32 colors = painted;
    DropAlpha(colors);
    IndexedPicture picture(colors.Width(), colors.Height());
    for (int y = 0; y < colors.Height(); ++y) {
        const uint32_t* line = colors.Line(y);
        for (int x = 0; x < colors.Width(); ++x)
            if (const uint8_t index = line[x] == 0 ? 0 : matcher.Index(line[x]); index != 0)
                picture.Set(x, y, index);
    }
    return picture;
}
