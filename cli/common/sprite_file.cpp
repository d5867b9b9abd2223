#include "cli/common/sprite_file.h"

#include "cli/common/command.h"
#include "graphics/file_bytes.h"

std::optional<TDC6_Decoder> LoadSpriteFile(const std::string& file) {
    auto read = ReadFileOrReason(file);
    if (!read.Bytes) {
        CliFail(file, "cannot read the file: " + read.Reason);
        return std::nullopt;
    }
    TDC6_Decoder sprite;
    sprite.LoadFromStream(std::span<const uint8_t>(*read.Bytes));
    return sprite;
}
