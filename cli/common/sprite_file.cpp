/*
 * Reads the file, then hands the bytes to a Dc6Decoder only when Dc6NotASpriteReason returns an
 * empty refusal. A read failure or a refusal is printed through CliFail and becomes an empty
 * optional.
 */
#include "cli/common/sprite_file.h"

#include "base/file_bytes.h"
#include "cli/common/command.h"
#include "graphics/dc6_identity.h"

std::optional<Dc6Decoder> LoadSpriteFile(const std::string& file) {
    auto read = ReadFileOrReason(file);
    if (!read.Bytes) {
        CliFail(file, "cannot read the file: " + read.Reason);
        return std::nullopt;
    }
    if (std::string refusal = Dc6NotASpriteReason(*read.Bytes); !refusal.empty()) {
        CliFail(file, refusal);
        return std::nullopt;
    }
    Dc6Decoder sprite;
    sprite.LoadFromStream(std::span<const uint8_t>(*read.Bytes));
    return sprite;
}
