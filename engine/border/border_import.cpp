/*
 * Turns a loaded picture into the border's work picture. A screen-sized picture is placed at the
 * margin, the unusable regions are cleared and alpha is dropped. When a ColorMatcher is given,
 * each non-zero pixel is then replaced by its nearest palette colour, column by column, with
 * progress reported.
 */
#include "engine/border/border_import.h"

#include "engine/preview/preview_state.h"
#include "graphics/size_text.h"

namespace {

bool IsWorkSize(const Bitmap32& picture) {
    return picture.Width() == BorderWorkWidth && picture.Height() == BorderWorkHeight;
}

void ConvertColors(Bitmap32& picture, ColorMatcher& matcher, const BorderProgress& progress) {
    const int width = picture.Width();
    for (int x = 0; x < width; ++x) {
        // Columns are the outer loop, so progress comes once per column: an 820-wide picture
        // reports 1 of 820 through 820 of 820.
        for (int y = 0; y < picture.Height(); ++y) {
            uint32_t& pixel = picture.Line(y)[x];
            // Zero pixels are transparent after DropAlpha and are skipped, so the matcher never
            // maps transparency to a colour.
            if (pixel != 0) pixel = matcher.Color(pixel);
        }
        if (progress) progress(x + 1, width);
    }
}

} // namespace

std::string BorderSizeRefusal(int width, int height) {
    // Only these two exact sizes pass; ImportBorderPicture treats every picture that is not
    // work-sized as a screen picture.
    if ((width == BorderWorkWidth && height == BorderWorkHeight) ||
        (width == ScreenWidth && height == ScreenHeight))
        return {};
    return "The picture is " + SizeText(width, height) + " pixels; a border picture must be " +
           SizeText(BorderWorkWidth, BorderWorkHeight) + " (the exported template) or " +
           SizeText(ScreenWidth, ScreenHeight) + " (the game screen).";
}

void MatchBorderColors(Bitmap32& picture, ColorMatcher* convert, const BorderProgress& progress) {
    // DropAlpha runs first, so a pixel with alpha 0 is already 0 when the conversion tests for 0.
    DropAlpha(picture);
    if (convert) ConvertColors(picture, *convert, progress);
}

Bitmap32 ImportBorderPicture(const Bitmap32& loaded, ColorMatcher* convert,
                             const BorderProgress& progress) {
    Bitmap32 picture = IsWorkSize(loaded) ? loaded : PlaceScreenPicture(loaded);
    // The regions are cleared before matching, so their pixels are 0 and the matcher skips them.
    FillUnusableRegions(picture, 0);
    MatchBorderColors(picture, convert, progress);
    return picture;
}
