#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/byte_map.h"

class PageHost;

// Where one graphic of a layout section comes from, chosen once per loader call: the file
// the file key names (relative to the program's directory), else gameFile in the working
// directory, else the compiled-in copy builtIn. Only existence decides: an existing file
// that is not a DC6 gives empty sprites.
struct SpriteSource {
    std::string Path;                      // the chosen file, empty for the compiled-in copy
    std::vector<uint8_t> FileBytes;        // the file's contents (bounded in size)
    std::span<const uint8_t> BuiltInBytes; // the compiled-in copy, read where it lies
    std::span<const uint8_t> Bytes() const {
        return Path.empty() ? BuiltInBytes : std::span<const uint8_t>(FileBytes);
    }
};

// The file of SpriteSource's rule (the file key's, else the game file in the working
// directory); nothing for the compiled-in copy.
std::optional<std::string> SpriteFileOf(const PageHost& host, std::string_view section,
                                        std::string_view fileKey, std::string_view gameFile);

SpriteSource ChooseSpriteSource(PageHost& host, std::string_view section, std::string_view fileKey,
                                std::string_view gameFile, std::string_view builtIn);

// Fills sprites 0..lastIndex (at most ten) from consecutive frames firstFrame.. of one
// graphic: sprite k takes origin code k and the position key positionPrefix + k.
void LoadSpriteFrames(PageHost& host, std::span<PlacedFrame> sprites, std::string_view section,
                      bool toOffsets, int firstFrame, int lastIndex, std::string_view gameFile,
                      std::string_view builtIn, std::string_view positionPrefix,
                      std::string_view fileKey, std::string_view originKey);

// Fills one sprite from one frame: origin code 0 when firstOriginOnly, code number frame
// otherwise; the text under positionKey becomes its Positions or Offsets.
void LoadSprite(PageHost& host, PlacedFrame& sprite, std::string_view section, bool firstOriginOnly,
                bool toOffsets, int frame, std::string_view gameFile, std::string_view builtIn,
                std::string_view positionKey, std::string_view fileKey, std::string_view originKey);
