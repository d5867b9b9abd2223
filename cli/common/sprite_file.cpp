#include "cli/common/sprite_file.h"

#include "cli/common/command.h"
#include "graphics/file_bytes.h"

std::optional<TDC6_Decoder> LoadSpriteFile(const std::string& file) {
    auto bytes = ReadFileBytes(file);
    if (!bytes) {
        CliFail(file, "cannot read the file (missing, not a regular file or over 256 MiB)");
        return std::nullopt;
    }
    TDC6_Decoder sprite;
    sprite.LoadFromStream(std::span<const uint8_t>(*bytes));
    return sprite;
}
