#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/bitmap32.h"

// Text on engine bitmaps. The engine has no fonts; the window draws with its own (the info
// box asks for "Terminal") straight into the surface's pixels.
class ITextHook {
public:
    virtual ~ITextHook() = default;
    // Draws text with the top-left of its first character at (x, y), in color (ARGB).
    virtual void DrawText(Bitmap32& surface, int x, int y, std::string_view text,
                          uint32_t color) = 0;
};
