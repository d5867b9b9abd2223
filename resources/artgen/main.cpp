// ornivale-artgen OUTDIR: draws every compiled-in picture of Ornivale into OUTDIR.
// The output depends on nothing but this program, so every build embeds the same bytes.

#include "resources/artgen/art_catalog.h"
#include "resources/artgen/art_pictures.h"
#include "resources/artgen/gif_writer.h"
#include "resources/artgen/output_files.h"
#include "resources/artgen/palette.h"
#include "resources/artgen/png_writer.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

void WriteSprites(const std::filesystem::path& dir, const std::vector<Sprite>& sprites) {
    for (const Sprite& sprite : sprites)
        WriteOutputFile(dir, sprite.Name + ".DC6", EncodeDc6(sprite));
}

void WriteEverything(const std::filesystem::path& dir) {
    WriteOutputFile(dir, "PAL_0.PAL", PaletteFileBytes());
    for (const auto& group :
         {PanelSprites(), ButtonSprites(), SlotSprites(), BarSprites(), BorderSprites()})
        WriteSprites(dir, group);
    WriteOutputFile(dir, "BACKGROUND.BMP", EncodeBmp(PaintBackground()));
    WriteOutputFile(dir, "LOGO.BMP", EncodeBmp(ToRgb(PaintLogo(false), kSeeThrough)));
    WriteOutputFile(dir, "LOGOA.BMP", EncodeBmp(ToRgb(PaintLogo(true), kSeeThrough)));
    WriteOutputFile(dir, "RUNE0.BMP", EncodeBmp(ToRgb(PaintRune(false), kSeeThrough)));
    WriteOutputFile(dir, "RUNE1.BMP", EncodeBmp(ToRgb(PaintRune(true), kSeeThrough)));
    WriteOutputFile(dir, "SPLASHSCREEN.GIF", EncodeGif(PaintTitlePlate()));
    // The icon in the sizes of the desktop icon themes; the window takes them all.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        WriteOutputFile(dir, "ICON" + std::to_string(size) + ".PNG",
                        EncodePng(PaintProgramIcon(size)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ornivale-artgen OUTDIR\n");
        return 2;
    }
    try {
        std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        WriteEverything(dir);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ornivale-artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
