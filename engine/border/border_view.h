#pragma once

#include "engine/preview/text_hook.h"
#include "graphics/bitmap32.h"

// The used-area overlay: translucent marks over the game's panel area (light red) and over
// the parts of the work picture the game cannot use (dark red), with their captions.
// Each mark replaces what lies under it, keeping its own alpha for the blend over the view.
Bitmap32 MakeUnusedImage(ITextHook* text);

// The border as a picture for other programs: transparent pixels stay 0, every other pixel
// becomes opaque.
Bitmap32 OpaqueBorderPixels(const Bitmap32& border);

// The picture written by "Export Bmp" and "Export template...": the border with the
// unusable regions painted white and the three lines that tell a painter the rules.
Bitmap32 MakeExportPicture(const Bitmap32& border, ITextHook* text);

// Which layers of the editor's view are shown.
struct BorderLayers {
    bool Background = true;
    bool Border = true;
    bool UsedArea = false;
};

// The editor's view, opaque: black, the 800x600 background at the margin, the border (every
// non-zero pixel opaque) and the used-area overlay blended on top.
void ComposeBorderView(const Bitmap32& background, const Bitmap32& border, const Bitmap32& usedArea,
                       const BorderLayers& shown, Bitmap32& view);
