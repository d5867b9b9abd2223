#include "engine/preview/sprite_loader.h"

#include <algorithm>
#include <fstream>

#include "engine/preview/layout_values.h"
#include "engine/preview/page_main.h"
#include "engine/settings/paths.h"
#include "engine/settings/resources.h"

namespace {

// More than any DC6 file a layout names; a larger file is read only this far, and every
// byte past it reads as 0 like bytes past the end of a file.
constexpr std::streamsize MaxSpriteFileBytes = 64 * 1024 * 1024;

std::vector<uint8_t> ReadBoundedFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::ifstream in(path, std::ios::binary);
    if (!in) return bytes;
    in.seekg(0, std::ios::end);
    std::streamsize size = std::min<std::streamsize>(in.tellg(), MaxSpriteFileBytes);
    in.seekg(0, std::ios::beg);
    if (size <= 0) return bytes;
    bytes.resize(size_t(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(size_t(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

std::optional<std::string> ConfiguredFile(TPage_Main& main, std::string_view section,
                                          std::string_view fileKey) {
    std::string text = main.ReadSettingString(section, fileKey, "");
    if (text.empty()) return std::nullopt;
    return main.FindProgramFile(text);
}

std::optional<std::string> WorkingDirFile(TPage_Main& main, std::string_view gameFile) {
    return FindFileNoCase(WithTrailingSeparator(main.Settings.WorkingDir) + std::string(gameFile));
}

// Files keep their indices; our compiled-in art is matched into the palette in use.
const TPalette* ColorsFor(const TPage_Main& main, const SpriteSource& source) {
    return source.Path.empty() ? &main.BuiltInColors : &main.Palette;
}

} // namespace

SpriteSource ChooseSpriteSource(TPage_Main& main, std::string_view section,
                                std::string_view fileKey, std::string_view gameFile,
                                std::string_view builtIn) {
    SpriteSource source;
    auto file = ConfiguredFile(main, section, fileKey);
    if (!file) file = WorkingDirFile(main, gameFile);
    if (file) {
        source.Path = *file;
        source.Bytes = ReadBoundedFile(*file);
        main.Origins.FromFiles.insert(*file);
    } else {
        LoadResourceStream(builtIn, source.Bytes);
        main.Origins.BuiltIn.insert(std::string(builtIn));
    }
    return source;
}

void LoadSpriteFrames(TPage_Main& main, std::span<TMyByteMap> sprites, std::string_view section,
                      bool toOffsets, int firstFrame, int lastIndex, std::string_view gameFile,
                      std::string_view builtIn, std::string_view positionPrefix,
                      std::string_view fileKey, std::string_view originKey) {
    const std::string sectionName(section);
    OriginList origins =
        ParseOrigins(main.ReadSettingString(sectionName, std::string(originKey), ""));
    SpriteSource source = ChooseSpriteSource(main, section, fileKey, gameFile, builtIn);
    int last = std::min({lastIndex, MaxOrigins - 1, int(sprites.size()) - 1});
    for (int k = 0; k <= last; ++k) {
        sprites[k].LoadFrame(source.Bytes, firstFrame + k, origins[k]);
        sprites[k].Palette = ColorsFor(main, source);
        std::string key = std::string(positionPrefix) + std::to_string(k);
        sprites[k].SetPlacement(main.ReadSettingString(sectionName, key, ""), toOffsets);
    }
}

void LoadSprite(TPage_Main& main, TMyByteMap& sprite, std::string_view section,
                bool firstOriginOnly, bool toOffsets, int frame, std::string_view gameFile,
                std::string_view builtIn, std::string_view positionKey, std::string_view fileKey,
                std::string_view originKey) {
    const std::string sectionName(section);
    OriginList origins =
        ParseOrigins(main.ReadSettingString(sectionName, std::string(originKey), ""));
    SpriteSource source = ChooseSpriteSource(main, section, fileKey, gameFile, builtIn);
    int originIndex = firstOriginOnly ? 0 : std::clamp(frame, 0, MaxOrigins - 1);
    sprite.LoadFrame(source.Bytes, frame, origins[originIndex]);
    sprite.Palette = ColorsFor(main, source);
    sprite.SetPlacement(main.ReadSettingString(sectionName, std::string(positionKey), ""),
                        toOffsets);
}
