/*
 * Finds, reads and places sprite frames for the preview pages. A sprite's bytes come from the file
 * named under the layout's file key, or else from the game file in the working directory, or else
 * from the compiled-in copy. Each choice is recorded in the host's LoadOrigins as read, unreadable
 * or compiled in. Frames are then cut with the origins from the origin key, given the game palette
 * for files or the matched compiled-in colours otherwise, and placed by their position keys.
 */
#include "engine/preview/sprite_loader.h"

#include <algorithm>

#include "base/file_bytes.h"
#include "engine/preview/layout_values.h"
#include "engine/preview/page_host.h"
#include "engine/settings/paths.h"
#include "engine/settings/resources.h"

namespace {

// Far more than any DC6 file a layout names; a larger file is refused rather than read.
constexpr std::size_t MaxSpriteFileBytes = 64 * 1024 * 1024;

// A file that cannot be read or holds a damaged frame is counted with the reason, not as
// read: it paints nothing, or less than it should.
void NoteUnreadable(PageHost& host, const std::string& path, const std::string& reason) {
    GraphicsOrigins& origins = host.LoadOrigins();
    // Removing the path from FromFiles keeps it from being counted both as read and as unreadable.
    // Because of try_emplace, a later failure of the same path keeps the first reason.
    origins.FromFiles.erase(path);
    origins.Unreadable.try_emplace(path, reason);
}

std::vector<uint8_t> ReadSpriteFile(PageHost& host, const std::string& path) {
    FileReadResult read = ReadFileOrReason(path, MaxSpriteFileBytes);
    if (read.Bytes) return std::move(*read.Bytes);
    NoteUnreadable(host, path, read.Reason);
    // On failure the sprite gets empty bytes, so it paints nothing.
    return {};
}

void LoadFrameOf(PageHost& host, const SpriteSource& source, PlacedFrame& sprite, int frame,
                 uint8_t origin) {
    const std::string fault = sprite.LoadFrame(source.Bytes(), frame, origin);
    // A compiled-in source has no path, so a damaged compiled-in frame is not recorded anywhere.
    if (!fault.empty() && !source.Path.empty()) NoteUnreadable(host, source.Path, fault);
}

std::optional<std::string> ConfiguredFile(const PageHost& host, std::string_view section,
                                          std::string_view fileKey) {
    std::string text = host.ReadSettingString(section, fileKey, "");
    // An empty key, like a named file that is not found, gives nullopt, and the caller then tries
    // the working directory.
    if (text.empty()) return std::nullopt;
    return host.FindProgramFile(text);
}

std::optional<std::string> WorkingDirFile(const PageHost& host, std::string_view gameFile) {
    return host.FindFile(WithTrailingSeparator(host.WorkingDir()) + std::string(gameFile));
}

// Files keep their indices; our compiled-in art is matched into the palette in use.
const Palette* ColorsFor(const PageHost& host, const SpriteSource& source) {
    return source.Path.empty() ? &host.BuiltInColors() : &host.GamePalette();
}

} // namespace

std::optional<std::string> SpriteFileOf(const PageHost& host, std::string_view section,
                                        std::string_view fileKey, std::string_view gameFile) {
    auto file = ConfiguredFile(host, section, fileKey);
    // A file named in the layout takes priority over the game file in the working directory.
    return file ? file : WorkingDirFile(host, gameFile);
}

SpriteSource ChooseSpriteSource(PageHost& host, std::string_view section, std::string_view fileKey,
                                std::string_view gameFile, std::string_view builtIn) {
    SpriteSource source;
    if (auto file = SpriteFileOf(host, section, fileKey, gameFile)) {
        source.Path = *file;
        // A path already recorded as unreadable is not added back as read, but the file is still
        // read again below.
        if (!host.LoadOrigins().Unreadable.contains(*file))
            host.LoadOrigins().FromFiles.insert(*file);
        source.FileBytes = ReadSpriteFile(host, *file);
    } else {
        // The compiled-in bytes are used only when neither file was found.
        source.BuiltInBytes = ResourceBytes(builtIn);
        host.LoadOrigins().BuiltIn.insert(std::string(builtIn));
    }
    return source;
}

void LoadSpriteFrames(PageHost& host, std::span<PlacedFrame> sprites, std::string_view section,
                      bool toOffsets, int firstFrame, int lastIndex, std::string_view gameFile,
                      std::string_view builtIn, std::string_view positionPrefix,
                      std::string_view fileKey, std::string_view originKey) {
    const std::string sectionName(section);
    OriginList origins =
        ParseOrigins(host.ReadSettingString(sectionName, std::string(originKey), ""));
    SpriteSource source = ChooseSpriteSource(host, section, fileKey, gameFile, builtIn);
    // Three limits apply. For example, lastIndex 7 with four sprites stops at k = 3, unless
    // MaxOrigins is smaller; with no sprites, last is -1 and nothing loads.
    int last = std::min({lastIndex, MaxOrigins - 1, int(sprites.size()) - 1});
    for (int k = 0; k <= last; ++k) {
        // Sprite k takes frame firstFrame + k and origin k.
        LoadFrameOf(host, source, sprites[k], firstFrame + k, origins[k]);
        sprites[k].Colors = ColorsFor(host, source);
        std::string key = std::string(positionPrefix) + std::to_string(k);
        sprites[k].SetPlacement(host.ReadSettingString(sectionName, key, ""), toOffsets);
    }
}

void LoadSprite(PageHost& host, PlacedFrame& sprite, std::string_view section, bool firstOriginOnly,
                bool toOffsets, int frame, std::string_view gameFile, std::string_view builtIn,
                std::string_view positionKey, std::string_view fileKey,
                std::string_view originKey) {
    const std::string sectionName(section);
    OriginList origins =
        ParseOrigins(host.ReadSettingString(sectionName, std::string(originKey), ""));
    SpriteSource source = ChooseSpriteSource(host, section, fileKey, gameFile, builtIn);
    // Otherwise the frame number picks the origin, clamped to the list: a negative frame uses
    // origin 0, and a frame past the end uses the last origin.
    int originIndex = firstOriginOnly ? 0 : std::clamp(frame, 0, MaxOrigins - 1);
    LoadFrameOf(host, source, sprite, frame, origins[originIndex]);
    sprite.Colors = ColorsFor(host, source);
    sprite.SetPlacement(host.ReadSettingString(sectionName, std::string(positionKey), ""),
                        toOffsets);
}
