// ornivale-artgen OUTDIR: draws every compiled-in picture of Ornivale into OUTDIR.
// The output depends on nothing but this program, so every build embeds the same bytes.

#include "resources/artgen/output_files.h"
#include "resources/artgen/palette.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ornivale-artgen OUTDIR\n");
        return 2;
    }
    try {
        std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        WriteOutputFile(dir, "PAL_0.PAL", PaletteFileBytes());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ornivale-artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
