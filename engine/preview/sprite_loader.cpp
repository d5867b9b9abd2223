#include "engine/preview/sprite_loader.h"

#include <algorithm>

#include "engine/preview/layout_values.h"
#include "engine/preview/page_main.h"
#include "engine/settings/paths.h"
#include "engine/settings/resources.h"
#include "graphics/file_bytes.h"

namespace {

// Far more than any DC6 file a layout names; a larger file is refused rather than read.
constexpr std::size_t MaxSpriteFileBytes = 64 * 1024 * 1024;

// The file's bytes; one that cannot be read is noted with the reason and paints nothing.
std::vector<uint8_t> ReadSpriteFile(TPage_Main& main, const std::string& path) {
    FileReadResult read = ReadFileOrReason(path, MaxSpriteFileBytes);
    if (read.Bytes) return std::move(*read.Bytes);
    main.Origins.Unreadable[path] = read.Reason;
    return {};
}

std::optional<std::string> ConfiguredFile(TPage_Main& main, std::string_view section,
                                          std::string_view fileKey) {
    std::string text = main.ReadSettingString(section, fileKey, "");
    if (text.empty()) return std::nullopt;
    return main.FindProgramFile(text);
}

std::optional<std::string> WorkingDirFile(TPage_Main& main, std::string_view gameFile) {
    return main.FindFile(WithTrailingSeparator(main.Settings.WorkingDir) + std::string(gameFile));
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
        source.FileBytes = ReadSpriteFile(main, *file);
        main.Origins.FromFiles.insert(*file);
    } else {
        source.BuiltInBytes = ResourceBytes(builtIn);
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
        sprites[k].LoadFrame(source.Bytes(), firstFrame + k, origins[k]);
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
    sprite.LoadFrame(source.Bytes(), frame, origins[originIndex]);
    sprite.Palette = ColorsFor(main, source);
    sprite.SetPlacement(main.ReadSettingString(sectionName, std::string(positionKey), ""),
                        toOffsets);
}
